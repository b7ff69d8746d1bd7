// Internal: the shader attribute names models bind to at every draw.
#pragma once

namespace polyk_detail {

constexpr int kAttributeNameSize = 1024;

extern char positionName[kAttributeNameSize];
extern char normalName[kAttributeNameSize];
extern char colorName[kAttributeNameSize];
extern char texCoordName[kAttributeNameSize];

} // namespace polyk_detail
