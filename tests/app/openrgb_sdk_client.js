// The npm openrgb-sdk client against the program's SDK server: each step says
// what it did on one line and waits for "next" on stdin, so the test can look
// at the virtual keyboard between steps. usage: node openrgb_sdk_client.js PORT
"use strict"
const { Client } = require("openrgb-sdk")
const readline = require("readline")

const lines = readline.createInterface({ input: process.stdin })
const waiting = []
lines.on("line", () => { const w = waiting.shift(); if (w) w() })
const next = () => new Promise(resolve => waiting.push(resolve))

async function main() {
  const client = new Client("korvex-test", Number(process.argv[2]), "127.0.0.1")
  await client.connect()
  const count = await client.getControllerCount()
  const device = await client.getControllerData(0)
  const zone = device.zones[0]
  const matrix = zone.matrix || {}
  const at = (row, col) => matrix.keys ? matrix.keys[row][col] : undefined
  console.log("data " + JSON.stringify({
    count, name: device.name, leds: device.leds.length, first: device.leds[0].name,
    width: matrix.width, height: matrix.height, space: String(at(5, 6)),
    names: device.leds.map(l => l.name).join("|"),
    matrix: (matrix.keys || []).map(row => row.map(String).join(",")).join(";"),
  }))
  await next()
  for (let i = 0; i < device.modes.length; i++) {
    await client.updateMode(0, i)
    console.log("mode " + i + " " + device.modes[i].name)
    await next()
  }
  await client.updateMode(0, "Direct")
  const frame = device.leds.map((_, i) => ({ red: i, green: 100, blue: 200 }))
  await client.updateLeds(0, frame)
  console.log("leds")
  await next()
  await client.updateSingleLed(0, 5, { red: 255, green: 255, blue: 0 })
  console.log("single")
  await next()
  await client.disconnect()
  console.log("done")
  lines.close()
}

main().catch(e => { console.error(e); process.exit(1) })
