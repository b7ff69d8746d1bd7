// Panel layout and input handling.
#include "controls.h"

#include "lab_scene.h"
#include "presets.h"
#include "stages.h"
#include "state_link.h"
#include "views.h"

#include "tiller.h"
#include "wren.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Lays out the lab's panel and turns pointer and key events into changes of the lab record.
// createLabControls hands the widgets the addresses of lab's fields, so a click or a slider move
// alters the state the next frame draws from; buttons call functions instead. It also stores where
// the legend's rows begin, which drawLabLegend needs afterwards to set the swatches beside their
// labels. The mouse callbacks share the panel record: a press decides whether the drag that
// follows turns the camera or goes to a widget.
constexpr int kPanelLeft = 10, kPanelTop = 10;
constexpr int kRow = 20;           // between rows of the panel
constexpr int kSecondColumn = 140; // x of the panel's second column
constexpr int kSliderLeft = 100, kSliderWidth = 130;
constexpr int kLegendColumn = 50; // between the legend's entries
constexpr int kLegendPerRow = 4;
constexpr int kSwatchLeft = 16, kSwatchRise = 14; // swatch corner relative to its label's cell
constexpr float kOrbitRadiansPerPixel = 0.01f;
constexpr float kLightRange = 100; // the light moves within the room: x and y +-100
constexpr float kRoomFront = -320, kRoomBack = -520;

// The panel's own state.
struct PanelState {
    bool orbiting = false;    // a drag that began outside the widgets turns the camera
    int lastX = 0, lastY = 0; // the pointer at the last press or drag event
    int legendFirstRow = 0;   // bottom edge of the legend's first row (createLabControls)
    char caption[256] = "";   // the stage's caption while stepping (updateLabPanel)
};
PanelState panel;

// The panel is laid out row by row; y is the bottom edge of the current row.
struct Rows {
    int y = kRow;
    // Advances before it returns: with y starting at 20 the first call gives 40. Reading y instead
    // puts another widget on the same row.
    int next() { return y += kRow; }
};

// The value is edited in place through the pointer, so it must point to storage that outlives the
// widget, as lab's fields do.
void slider(Rows &rows, const char *label, float *value, float low, float high) {
    const int y = rows.next();
    tlCreateStaticString(0, y, label);
    tlCreateSlider(kSliderLeft, y, kSliderWidth, value, low, high);
}

void cameraInside() {
    placeCameraInsideTriangleVolume();
}

// Entries fill rows of four from the left. Entry 5 is in column 1 of the second row: x is 16 + 50
// = 66, and legendY gives the first row's edge + 20.
int legendX(int entry) {
    return kSwatchLeft + (entry % kLegendPerRow) * kLegendColumn;
}

int legendY(int entry) {
    return panel.legendFirstRow + (entry / kLegendPerRow) * kRow;
}

} // namespace

void createLabControls() {
    tlSetPosition(kPanelLeft, kPanelTop);
    Rows rows;
    tlCreateStaticString(0, rows.y, "Casters");
    for (int k = 0; k < kCasterKinds; ++k) {
        // Two boxes to a row: an even k opens a row, and the odd k after it reuses rows.y in the
        // second column.
        if (k % 2 == 0) rows.next();
        tlCreateCheckBox(k % 2 ? kSecondColumn : 0, rows.y, casterName(CasterKind(k)),
                         &lab.casterOn[k]);
    }
    tlCreateStaticString(0, rows.next(), "Technique");
    tlCreateRadio(0, rows.next(), "depth-pass", &lab.technique, DepthPass);
    tlCreateRadio(kSecondColumn, rows.y, "depth-fail", &lab.technique, DepthFail);
    tlCreateRadio(0, rows.next(), "two passes", &lab.passes, TwoPasses);
    tlCreateRadio(kSecondColumn, rows.y, "one pass", &lab.passes, OnePass);
    tlCreateStaticString(0, rows.next(), "View");
    tlCreateRadio(0, rows.next(), "final image", &lab.view, FinalView);
    tlCreateRadio(kSecondColumn, rows.y, "volumes", &lab.view, VolumesView);
    tlCreateRadio(0, rows.next(), "stencil count", &lab.view, CountView);
    // setLabCamera clamps the distance to these same limits, so the slider cannot choose one that
    // the next frame would change.
    slider(rows, "distance", &lab.camera.distance, kMinCameraDistance, kMaxCameraDistance);
    slider(rows, "light x", &lab.light.x, -kLightRange, kLightRange);
    slider(rows, "light y", &lab.light.y, -kLightRange, kLightRange);
    slider(rows, "light z", &lab.light.z, kRoomBack, kRoomFront);
    tlCreateButton(0, rows.next(), "into the triangle's volume", cameraInside);
    tlCreateDisplayFloat(0, rows.next(), "frame ms ", &lab.frameMilliseconds);

    tlCreateStaticString(0, rows.next(), "Stencil count");
    // Set before the labels are placed, because legendY reads it.
    panel.legendFirstRow = rows.next();
    for (int i = 0; i < kCountLevels; ++i)
        tlCreateStaticString(legendX(i), legendY(i), kCountScale[i].label);
    // The labels were placed without rows.next(), so the cursor is moved to the legend's last row;
    // otherwise the next heading would land on the legend's second row.
    rows.y = legendY(kCountLevels - 1);

    tlCreateStaticString(0, rows.next(), "Volume");
    tlCreateRadio(0, rows.next(), "the demo's", &lab.builder, DemoBuilder);
    tlCreateRadio(kSecondColumn, rows.y, "closed, CPU", &lab.builder, CpuBuilder);
    // Either branch takes one row, so everything below lies at the same height on both platforms.
    if (kGeometryShaders)
        tlCreateRadio(0, rows.next(), "closed, geometry shader", &lab.builder, GsBuilder);
    else
        tlCreateStaticString(0, rows.next(), "no geometry shader in WebGL");
    tlCreateButton(0, rows.next(), "demo: leak", [] { applyPreset(LeakPreset); });
    tlCreateButton(kSecondColumn, rows.y, "false shadow", [] { applyPreset(FalseShadowPreset); });
    // The number of passes is read at the click, so stepping follows whichever choice is set then.
    tlCreateButton(0, rows.next(), "step",
                   [] { lab.stage = nextStage(StencilPasses(lab.passes), lab.stage); });
    tlCreateButton(kSecondColumn, rows.y, "run", [] { lab.stage = kRunning; });
    tlCreateCheckBox(0, rows.next(), "silhouettes", &lab.silhouettes);
    tlCreateDisplayInt(kSecondColumn, rows.y, "edges ", &lab.silhouetteEdges);
    tlCreateButton(0, rows.next(), "link to this view", linkToThisView);
    // The stage's caption, below everything else: it takes several lines while stepping.
    tlCreateDynamicString(0, rows.next(), panel.caption);
    tlSetTextColor(0, 0, 0);
    tlSetFrameColor(0, 0, 0);
    tlSetBackgroundColor(0.7f, 0.7f, 0.7f, 0.7f);
}

void updateLabPanel() {
    const std::string caption =
        stageCaption(Technique(lab.technique), StencilPasses(lab.passes), lab.stage);
    // The caption widget was given this buffer's address, so the text is copied into it. Anything
    // beyond 255 characters is cut off, and a percent sign in the caption is not read as a format.
    std::snprintf(panel.caption, sizeof panel.caption, "%s", caption.c_str());
}

// Needs createLabControls to have run, for the legend's first row. Swatches are placed in window
// coordinates, so the panel's corner is added, and taking off kSwatchLeft undoes the indent in
// legendX: entry 0 gets x = 10 + 16 - 16 = 10.
void drawLabLegend(int windowHeight) {
    for (int i = 0; i < kCountLevels; ++i)
        drawCountSwatch(i, kPanelLeft + legendX(i) - kSwatchLeft,
                        kPanelTop + legendY(i) - kSwatchRise, windowHeight);
}

void labMouse(int, int state, int x, int y) {
    if (state == GLUT_DOWN) {
        // Only a press that no widget took starts an orbit. The position is stored either way, so
        // the first drag event measures from the press.
        panel.orbiting = !tlMouse(state, x, y);
        panel.lastX = x;
        panel.lastY = y;
    } else {
        // The widgets get the release even after an orbit, and whatever drag was under way ends
        // here.
        tlMouse(state, x, y);
        panel.orbiting = false;
    }
    glutPostRedisplay();
}

void labDrag(int x, int y) {
    if (panel.orbiting) {
        // Only the movement since the last event counts, hence the stored position: 100 pixels to
        // the right lower yaw by 1 radian. Pitch is not limited here; setLabCamera clamps it to
        // 1.5 either way before drawing.
        lab.camera.yaw -= float(x - panel.lastX) * kOrbitRadiansPerPixel;
        lab.camera.pitch += float(y - panel.lastY) * kOrbitRadiansPerPixel;
        panel.lastX = x;
        panel.lastY = y;
    } else {
        tlMouseDrag(x, y);
    }
    glutPostRedisplay();
}

void labKey(unsigned char key, int, int) {
    if (key == WREN_KEY_ESCAPE) std::exit(0);
}
