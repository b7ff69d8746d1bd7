// The four attribute names shared by all models.
#include "polyk.h"
#include "attribute_names.h"

#include <cstring>

namespace polyk_detail {

char positionName[kAttributeNameSize] = "in_Position";
char normalName[kAttributeNameSize] = "in_Normal";
char colorName[kAttributeNameSize] = "in_Color";
char texCoordName[kAttributeNameSize] = "in_TexCoord";

namespace {

// Copies name with its terminating zero when it fits; longer names leave the old one in place.
void setName(char (&buffer)[kAttributeNameSize], const char *name) {
    if (!name) return;
    const std::size_t length = strnlen(name, kAttributeNameSize);
    if (length >= kAttributeNameSize) return;
    std::memcpy(buffer, name, length + 1);
}

} // namespace

} // namespace polyk_detail

using namespace polyk_detail;

void polykSetPositionName(const char *name) {
    setName(positionName, name);
}

void polykSetNormalName(const char *name) {
    setName(normalName, name);
}

void polykSetColorName(const char *name) {
    setName(colorName, name);
}

void polykSetTexCoordName(const char *name) {
    setName(texCoordName, name);
}
