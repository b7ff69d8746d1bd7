// The lab's state as text, for links to a view: settings KEY=VALUE, given as the program's
// arguments natively and as the page's URL query (KEY=VALUE&KEY=VALUE) on the web, and written
// back by the panel's "link to this view". Keys, applied in this order whatever order they come in:
//   preset=leak|false-shadow      one of the panel's presets (sets what the others do not)
//   casters=NAME,NAME...          the casters that stand: triangle, sphere, cube, torus, or none
//   triangle=DX,DY,DZ             the triangle's offset from its place (the arrow keys' steps)
//   light=X,Y,Z                   the light, in room coordinates
//   camera=inside|TX,TY,TZ,YAW,PITCH,DISTANCE   the button's place, or the orbit (radians)
//   builder=demo|cpu|gs  technique=depth-pass|depth-fail  passes=two|one
//   view=final|volumes|count  stage=run|1..4 (the step's stage)  silhouettes=on|off
#pragma once

#include <string>
#include <vector>

// Applies the settings to the lab. Returns "" when all were applied; otherwise a message naming
// the first setting that is not one (unknown key, key given twice, bad value), and the lab is
// left as it was.
std::string applyLabState(const std::vector<std::string> &settings);
// The same from one text whose settings are separated by `separator` ('&' for a URL query, whose
// %XX escapes are decoded).
std::string applyLabState(const std::string &text, char separator);
// Every setting but the preset, for the lab as it stands, joined by `separator`; numbers are
// written so that they read back to the same floats.
std::string labStateText(char separator);
