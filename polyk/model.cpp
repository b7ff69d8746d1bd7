// Models: uploading the stream into GL buffers, binding them to a program by attribute name,
// drawing and disposal.
#include "polyk.h"
#include "attribute_names.h"
#include "context_watch.h"
#include "stream_state.h"

#include <GL/glcorearb.h>

using namespace polyk_detail;

namespace {

GLuint newBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return name;
}

void uploadFloats(GLuint buffer, const float *data, int vertices, int perVertex) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLsizeiptr bytes = static_cast<GLsizeiptr>(vertices) * perVertex * sizeof(float);
    glBufferData(GL_ARRAY_BUFFER, bytes, data, GL_STATIC_DRAW);
}

// Points the program's attribute `name` at the buffer and enables it, looking the location up
// for each of the two calls; skipped when the program lacks the attribute, so no GL error is
// raised for an attribute a shader does not use.
void bindAttribute(GLuint program, GLuint buffer, const char *name, GLint components) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const GLint location = glGetAttribLocation(program, name);
    if (location < 0) return;
    glVertexAttribPointer(static_cast<GLuint>(location), components, GL_FLOAT, GL_FALSE, 0,
                          nullptr);
    glEnableVertexAttribArray(static_cast<GLuint>(glGetAttribLocation(program, name)));
}

polykModel buildModel(char optimize) {
    polykModel model{};
    model.indexBuffer = 0;
    if (optimize) polykArraysToElements();
    Stream &s = stream();
    // A stream that was never opened (or already built) gives an empty model.
    const int vertices = streamOpen() ? s.numVertices : 0;

    glGenVertexArrays(1, &model.vao);
    glBindVertexArray(model.vao);
    model.positionBuffer = newBuffer();
    model.colorBuffer = newBuffer();
    model.normalBuffer = newBuffer();
    model.texCoordBuffer = newBuffer();
    if (s.gIndices) model.indexBuffer = newBuffer();

    uploadFloats(model.positionBuffer, s.gVertices, vertices, 3);
    uploadFloats(model.normalBuffer, s.gNormals, vertices, 3);
    uploadFloats(model.colorBuffer, s.gColors, vertices, 3);
    uploadFloats(model.texCoordBuffer, s.gTexCoord, vertices, 2);
    if (s.gIndices) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, model.indexBuffer);
        const GLsizeiptr bytes = static_cast<GLsizeiptr>(s.numIndices) * sizeof(GLuint);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, s.gIndices, GL_STATIC_DRAW);
        model.count = s.numIndices;
        model.indexed = 1;
    } else {
        model.count = vertices;
        model.indexed = 0;
    }
    releaseStream();
    return model;
}

// Without a context a build makes nothing: the stream is used up as by a build, the model empty.
polykModel nothingBuilt() {
    releaseStream();
    return {};
}

void bindToProgram(polykModel model, unsigned int program) {
    glUseProgram(program);
    glBindVertexArray(model.vao);
    bindAttribute(program, model.positionBuffer, positionName, 3);
    bindAttribute(program, model.normalBuffer, normalName, 3);
    bindAttribute(program, model.colorBuffer, colorName, 3);
    bindAttribute(program, model.texCoordBuffer, texCoordName, 2);
}

} // namespace

polykModel polykBuildModel(char optimize) {
    if (!contextAllows("polykBuildModel")) return nothingBuilt();
    return buildModel(optimize);
}

unsigned int polykEnd(int *count, unsigned int program, char optimize) {
    const polykModel model =
        contextAllows("polykEnd") ? buildModel(optimize) : nothingBuilt(); // vao 0, count 0
    if (count) *count = model.count;
    if (model.vao) bindToProgram(model, program);
    return model.vao;
}

void polykSetProgram(polykModel model, unsigned int program) {
    if (!contextAllows("polykSetProgram")) return;
    bindToProgram(model, program);
}

void polykDrawModel(polykModel model, unsigned int program) {
    if (!contextAllows("polykDrawModel")) return;
    bindToProgram(model, program);
    glBindVertexArray(model.vao);
    if (model.indexed) {
        glDrawElements(GL_TRIANGLES, model.count, GL_UNSIGNED_INT, nullptr);
    } else {
        glDrawArrays(GL_TRIANGLES, 0, model.count);
    }
}

void polykDisposeModel(polykModel model) {
    if (!contextAllows("polykDisposeModel")) return;
    glDeleteBuffers(1, &model.positionBuffer);
    glDeleteBuffers(1, &model.normalBuffer);
    glDeleteBuffers(1, &model.colorBuffer);
    glDeleteBuffers(1, &model.texCoordBuffer);
    glDeleteVertexArrays(1, &model.vao);
    glDeleteBuffers(1, &model.indexBuffer);
}
