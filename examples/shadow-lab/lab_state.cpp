// Reading and writing the lab's state.
#include "lab_state.h"

#include "lab_scene.h"
#include "presets.h"
#include "stages.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

// Reads the lab's state from KEY=VALUE text and writes it back in the same form. The list overload
// of applyLabState first gathers the settings in a map, refusing unknown and repeated keys, and
// only then applies them through applySetting in this table's order. The order matters: a preset
// resets the whole lab, so it must precede the settings that refine it, and stage is checked
// against lab.passes, so passes must come first. A failure puts back the copy of the lab taken
// beforehand. labStateText writes from the same name tables that applySetting reads.
const char *const kKeys[] = {"preset",    "casters", "triangle", "light", "camera",     "builder",
                             "technique", "passes",  "view",     "stage", "silhouettes"};
// The position in each of these tables is the value stored in the lab, for reading and writing
// alike, so their order must match the enumerators.
const char *const kTechniqueNames[kTechniques] = {"depth-pass", "depth-fail"};
const char *const kPassNames[kStencilPasses] = {"two", "one"};
const char *const kViewNames[kLabViews] = {"final", "volumes", "count"};
const char *const kOnOff[2] = {"off", "on"};

// Empty pieces are dropped, so "a&&b" gives two parts and an empty text none. At the last piece
// find returns npos, which min cuts to the text's size; start then passes the size and ends the
// loop.
std::vector<std::string> split(const std::string &text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string decodeEscapes(const std::string &text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char *end = nullptr;
        // At the last character i + 1 equals the size, where substr still returns an empty string
        // instead of throwing, so the percent sign of "100%" is kept as it is.
        const std::string hex = text.substr(i + 1, 2);
        const long code =
            text[i] == '%' && hex.size() == 2 ? std::strtol(hex.c_str(), &end, 16) : -1;
        // A code of -1 stops the test before end, still null when strtol did not run, is compared.
        // For "%2C" the code is 44, a comma, and i skips the two digits; "%zz" is copied
        // unchanged.
        if (code >= 0 && end == hex.c_str() + 2) {
            out += char(code);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The index of `value` among `names`, or -1.
template <std::size_t N> int named(const std::string &value, const char *const (&names)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (value == names[i]) return int(i);
    return -1;
}

// `count` finite numbers separated by commas.
bool numbers(const std::string &value, int count, float *out) {
    const std::vector<std::string> parts = split(value, ',');
    if (int(parts.size()) != count) return false;
    for (int i = 0; i < count; ++i) {
        char *end = nullptr;
        out[i] = std::strtof(parts[i].c_str(), &end);
        // The whole part must be consumed, which refuses "1x", and isfinite refuses "nan" and an
        // overflowing "1e99". Earlier elements of out are already written by then, so callers pass
        // a scratch array.
        if (end != parts[i].c_str() + parts[i].size() || !std::isfinite(out[i])) return false;
    }
    return true;
}

std::string number(float v) {
    char text[32];
    // Nine significant digits are enough to tell any two floats apart, so strtof gets the same
    // value back.
    std::snprintf(text, sizeof text, "%.9g", double(v));
    return text;
}

using Settings = std::map<std::string, std::string>;

// Applies one setting; false when its value is not one the key takes.
bool applySetting(const std::string &key, const std::string &value) {
    float v[6];
    int index = -1;
    if (key == "preset") {
        for (int p = 0; p < kLabPresets; ++p)
            if (value == presetName(LabPreset(p))) index = p;
        if (index < 0) return false;
        applyPreset(LabPreset(index));
    } else if (key == "casters") {
        // The flags are collected here and copied to the lab once every name is known; "none"
        // leaves them all 0.
        int on[kCasterKinds] = {};
        if (value != "none")
            for (const std::string &name : split(value, ',')) {
                for (int k = 0; k < kCasterKinds; ++k)
                    if (name == casterName(CasterKind(k))) index = k;
                if (index < 0) return false;
                on[index] = 1;
                // Back to -1, or an unknown name after a known one would pass as the known one.
                index = -1;
            }
        std::copy(std::begin(on), std::end(on), lab.casterOn);
    } else if (key == "triangle" || key == "light") {
        if (!numbers(value, 3, v)) return false;
        (key == "light" ? lab.light : lab.triangleOffset) = vec3(v[0], v[1], v[2]);
    } else if (key == "camera") {
        if (value == "inside") {
            placeCameraInsideTriangleVolume();
        } else {
            if (!numbers(value, 6, v)) return false;
            lab.camera = {vec3(v[0], v[1], v[2]), v[3], v[4], v[5]};
        }
    } else if (key == "builder") {
        for (int b = 0; b < kVolumeBuilders; ++b)
            if (value == builderName(VolumeBuilder(b))) index = b;
        if (index < 0) return false;
        lab.builder = index;
    } else if (key == "technique" || key == "passes" || key == "view" || key == "silhouettes") {
        // The field and its name table are chosen by two parallel chains, so a new key needs a
        // branch in both; silhouettes is the final case in each.
        int *field = key == "technique" ? &lab.technique
                     : key == "passes"  ? &lab.passes
                     : key == "view"    ? &lab.view
                                        : &lab.silhouettes;
        index = key == "technique" ? named(value, kTechniqueNames)
                : key == "passes"  ? named(value, kPassNames)
                : key == "view"    ? named(value, kViewNames)
                                   : named(value, kOnOff);
        if (index < 0) return false;
        *field = index;
    } else if (key == "stage") {
        if (value == "run") {
            lab.stage = kRunning;
            return true;
        }
        char *end = nullptr;
        const long stage = std::strtol(value.c_str(), &end, 10);
        // Trailing text is refused. A number too large for long is clamped by strtol and then
        // fails the upper bound.
        if (value.empty() || *end != '\0' || stage < 1 ||
            stage > stageCount(StencilPasses(lab.passes)))
            return false;
        // The text counts stages from 1 and the lab from 0: "stage=2" stores 1, and labStateText
        // adds the one back.
        lab.stage = int(stage) - 1;
    }
    return true;
}

} // namespace

std::string applyLabState(const std::vector<std::string> &settings) {
    Settings given;
    for (const std::string &setting : settings) {
        const std::size_t equals = setting.find('=');
        const std::string key = setting.substr(0, equals);
        // Without an equals sign the key is the whole setting, so a bare "preset" needs the npos
        // test to be refused. Only the first equals sign separates; later ones stay in the value.
        if (equals == std::string::npos || named(key, kKeys) < 0)
            return "\"" + setting + "\" is not a setting (KEY=VALUE with KEY one of preset, " +
                   "casters, triangle, light, camera, builder, technique, passes, view, stage, " +
                   "silhouettes)";
        if (!given.emplace(key, setting.substr(equals + 1)).second)
            return "\"" + key + "\" is given twice";
    }
    const Lab before = lab;
    for (const char *key : kKeys) {
        const auto it = given.find(key);
        // With several bad values the message names the first in table order, not in the order
        // given.
        if (it == given.end() || applySetting(key, it->second)) continue;
        lab = before;
        return "\"" + it->first + "=" + it->second + "\" is not a value " + it->first + " takes";
    }
    return "";
}

std::string applyLabState(const std::string &text, char separator) {
    std::vector<std::string> settings = split(text, separator);
    // Decoding after the split keeps an escaped "%26" inside its value instead of starting a new
    // setting.
    if (separator == '&')
        for (std::string &s : settings) s = decodeEscapes(s);
    return applyLabState(settings);
}

// The preset is left out because its effects are already in the other settings. The name tables
// are indexed unchecked, so the lab's values must be in range.
std::string labStateText(char separator) {
    std::string casters;
    for (int k = 0; k < kCasterKinds; ++k)
        if (lab.casterOn[k])
            casters += std::string(casters.empty() ? "" : ",") + casterName(CasterKind(k));
    const auto triple = [](vec3 p) { return number(p.x) + "," + number(p.y) + "," + number(p.z); };
    const OrbitCamera &c = lab.camera;
    const std::string parts[] = {
        "casters=" + (casters.empty() ? std::string("none") : casters),
        "triangle=" + triple(lab.triangleOffset),
        "light=" + triple(lab.light),
        "camera=" + triple(c.target) + "," + number(c.yaw) + "," + number(c.pitch) + "," +
            number(c.distance),
        std::string("builder=") + builderName(VolumeBuilder(lab.builder)),
        std::string("technique=") + kTechniqueNames[lab.technique],
        std::string("passes=") + kPassNames[lab.passes],
        std::string("view=") + kViewNames[lab.view],
        "stage=" + (lab.stage == kRunning ? std::string("run") : std::to_string(lab.stage + 1)),
        std::string("silhouettes=") + kOnOff[lab.silhouettes ? 1 : 0],
    };
    std::string text;
    for (const std::string &part : parts)
        text += (text.empty() ? "" : std::string(1, separator)) + part;
    return text;
}
