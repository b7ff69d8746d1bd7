// Where the lab's state comes from and where "link to this view" sends it: the command line
// natively, the page's URL on the web.
#pragma once

#include <string>

// Applies the settings the lab was started with (the arguments glutInit left, or the page's URL
// query); "" when there were none or all applied, else why not (see applyLabState).
std::string applyStartState(int argc, char **argv);
// Prints a link to the lab as it stands: natively the command line that starts it so; on the web
// the page's address with the state as its query, which also becomes the address shown.
void linkToThisView();
