/// \file
/// Vertex de-duplication over the builder's array layout, usable without a GL context.
#pragma once

/// Four parallel arrays: 3 floats per vertex for positions, normals and colours, 2 for texture
/// coordinates (the layout of the builder's stream).
struct polykVertexSource {
    const float *positions; ///< x, y, z per vertex
    const float *normals;   ///< x, y, z per vertex
    const float *colors;    ///< red, green, blue per vertex
    const float *texCoords; ///< s, t per vertex
};
/// Where the distinct vertices go: four arrays in the same layout as polykVertexSource.
struct polykVertexTarget {
    float *positions; ///< x, y, z per vertex
    float *normals;   ///< x, y, z per vertex
    float *colors;    ///< red, green, blue per vertex
    float *texCoords; ///< s, t per vertex
};

/// Copies the distinct vertices of the `count` source vertices into `target`, in the order of
/// their first occurrence, and sets indices[k] to the distinct vertex equal to source vertex k.
/// Two vertices are equal when all eleven floats compare equal (a NaN never does; 0 and -0 do).
/// target and indices must have room for `count` vertices. target may be the source itself (the
/// arrays are then compacted in place) but must not otherwise overlap it.
/// Returns the number of distinct vertices, or -1 (nothing written) if the lookup table cannot be
/// allocated. Should the table fail to grow part-way, later repeats of vertices it could not take
/// may stay separate: the indices still name equal vertices, only fewer of them are merged.
int polykDeduplicateVertices(polykVertexSource source, int count, polykVertexTarget target,
                             unsigned int *indices);
