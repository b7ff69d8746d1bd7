// Stage captions, from the counting passes' own description.
#include "stages.h"

#include "wren.h"

namespace {

// The stages before and after the counting passes.
constexpr int kStagesAround = 2;

// Any operation other than the two wrapping ones is shown as GL_KEEP.
const char *opName(unsigned int op) {
    switch (op) {
    case GL_INCR_WRAP:
        return "GL_INCR_WRAP";
    case GL_DECR_WRAP:
        return "GL_DECR_WRAP";
    default:
        return "GL_KEEP";
    }
}

const char *cullName(unsigned int culled) {
    return culled == GL_BACK    ? "cull face GL_BACK"
           : culled == GL_FRONT ? "cull face GL_FRONT"
                                : "cull face off";
}

// The caption names the side that is counted, the opposite of the one culled: culling GL_BACK
// leaves the front faces.
std::string countingCaption(Technique technique, const CountingPass &pass) {
    const char *where = technique == DepthFail ? "dpfail" : "dppass";
    std::string what = pass.culled == GL_NONE   ? "both sides counted"
                       : pass.culled == GL_BACK ? "front faces counted"
                                                : "back faces counted";
    what += std::string("\n") + cullName(pass.culled) + "\ndepth GL_LESS, writes off";
    // A culled side produces no fragments, so its operation is omitted; with GL_NONE both lines
    // appear.
    if (pass.culled != GL_FRONT)
        what += std::string("\nfront: ") + where + " " + opName(pass.frontOp);
    if (pass.culled != GL_BACK) what += std::string("\nback: ") + where + " " + opName(pass.backOp);
    return what;
}

} // namespace

// The technique passed here is fixed, so the count relies on both techniques having equally many
// passes. Two counting passes make 2 + 2 = 4 stages.
int stageCount(StencilPasses passes) {
    return countingPasses(DepthPass, passes).count + kStagesAround;
}

bool isShadingStage(StencilPasses passes, int stage) {
    return stage == stageCount(passes) - 1;
}

// Stages count from 0 here and from 1 in the text. The depth fill takes stage 0, so stage 1 shows
// passes[0]; an index out of range gives an empty caption.
std::string stageCaption(Technique technique, StencilPasses passes, int stage) {
    const int count = stageCount(passes);
    if (stage < 0 || stage >= count) return "";
    std::string caption =
        "Stage " + std::to_string(stage + 1) + " of " + std::to_string(count) + ": ";
    if (stage == 0)
        caption += "depth filled\ncull face GL_BACK\ndepth GL_LESS, writes on\ncolour writes off";
    else if (isShadingStage(passes, stage))
        caption += "shading\ndepth GL_LEQUAL, writes on\nstencil != 0: unlit scene\nstencil == 0: "
                   "lit scene";
    else
        caption += countingCaption(technique, countingPasses(technique, passes).passes[stage - 1]);
    return caption;
}

// A negative stage enters at 0 and the last wraps to 0: of four stages, 3 is followed by 0.
int nextStage(StencilPasses passes, int stage) {
    return stage < 0 || stage + 1 >= stageCount(passes) ? 0 : stage + 1;
}
