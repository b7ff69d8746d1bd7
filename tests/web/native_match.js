// When a browser's frame counts as the native program's: the tolerance every web test uses.
'use strict';

// Native frames come from Mesa's llvmpipe, the browser's from SwiftShader with 4x multisampling.
// The same geometry goes through the same shaders in 32-bit floats; measured, the shading inside
// surfaces agrees within 2 levels, and what differs more lies on the silhouettes, where the two
// resolve partly covered pixels differently (about 0.3 % of the frame, up to 190 levels). So a
// pixel may differ by kChannelTolerance levels; beyond that it must lie near an edge of the
// native frame (a neighbour within two pixels differs from it by more than kEdgeContrast), save
// kOffEdgeAllowance pixels where two low-contrast edges meet (measured: at most 6); and at most
// kDifferingShare of the frame may differ beyond kChannelTolerance. A wrong mode, a missing or
// misplaced shadow or a shifted shape changes thousands of pixels away from the edges.
const kChannelTolerance = 8;
const kEdgeContrast = 8;
const kOffEdgeAllowance = 16;
const kDifferingShare = 0.01;
const kMeanTolerance = 1.0;

const sameFrame = (comparison) => comparison.sameSize && comparison.offEdge <= kOffEdgeAllowance &&
    comparison.over <= kDifferingShare * comparison.pixels &&
    comparison.meanDifference < kMeanTolerance;

const describeComparison = (comparison) =>
    `${comparison.over} pixels differ by more than ${kChannelTolerance} levels, ` +
    `${comparison.offEdge} of them away from edges (mean difference ` +
    `${comparison.meanDifference.toFixed(2)})`;

module.exports = {kChannelTolerance, kEdgeContrast, sameFrame, describeComparison};
