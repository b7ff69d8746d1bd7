// The state's way in and out, per host.
#include "state_link.h"

#include "lab_state.h"

#include <cstdio>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

std::string applyStartState(int argc, char **argv) {
#ifdef __EMSCRIPTEN__
    (void)argc, (void)argv;
    return applyLabState(emscripten_run_script_string("location.search.slice(1)"), '&');
#else
    return applyLabState(std::vector<std::string>(argv + 1, argv + argc));
#endif
}

void linkToThisView() {
#ifdef __EMSCRIPTEN__
    // The state's text holds only letters, digits and , . - + = &: safe inside the quotes.
    const std::string script =
        "history.replaceState(null, '', '?" + labStateText('&') + "'); location.href";
    std::printf("link to this view: %s\n", emscripten_run_script_string(script.c_str()));
#else
    std::printf("link to this view: shadow-lab %s\n", labStateText(' ').c_str());
#endif
    std::fflush(stdout);
}
