#pragma once
// The main window's three bitmap sliders (brightness, speed, report rate):
// their making, their set-up and setting them from the state.

#include "app/Geometry.h"

class QWidget;

namespace korvex {

class CBitSlider;
class MainWindowModel;
class Session;
class SettingsImage;

// A slider on `window` at `at`, 30 x 10 until it takes its bitmaps' size.
CBitSlider* makeSlider(QWidget* window, Point at, const char* name);
// Bitmaps, steps, ranges (as the keyboard counts them), control ids and first
// positions. A user's move goes straight into the session's working state.
void setUpSliders(CBitSlider* speed, CBitSlider* brightness, CBitSlider* reportRate, Session& session);
// A position set from the state: with signals blocked, so it never writes back.
void setSliderQuietly(CBitSlider* s, int value);
// All three from the working image.
void setSlidersFromImage(CBitSlider* speed, CBitSlider* brightness, CBitSlider* reportRate,
                         const SettingsImage& image);
// Shown as the model says (an open list hides speed and brightness); the
// report rate's slider takes its place below its caption.
void showSliders(CBitSlider* speed, CBitSlider* brightness, CBitSlider* reportRate,
                 const MainWindowModel& model);

}  // namespace korvex
