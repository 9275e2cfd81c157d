#pragma once
// Scheduling for the threads that talk to the keyboard (the one running a
// command sequence, the full read, the event reader): they sleep most of the
// time and must wake on time even while a game keeps every core busy.
// linux/LinkThread.cpp.

namespace korvex {

// Tunes the calling thread once (later calls do nothing): no timer slack and
// the shortest fair time slice. Harmless where the kernel does not support it.
void tuneLinkThread();

// The kernel's id of the calling thread (its folder under /proc/self/task).
int currentThreadId();

}  // namespace korvex
