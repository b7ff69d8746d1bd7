// Hello, triangle: the first rung of the ladder. wren opens a window with an OpenGL 3.2 context
// and calls display whenever the window needs drawing; tackle reads and compiles the shader pair
// hello.vert + hello.frag. The triangle itself is plain OpenGL: one buffer of vertices and a
// vertex array object that says how the shaders' inputs read it. Keys: Escape quits.
#include "tackle.h"
#include "wren.h"

namespace {

// Three corners, each a position (x, y in clip coordinates, -1..1) and a colour (red, green, blue).
const float corners[] = {
    -0.7f, -0.6f, 1.0f, 0.2f, 0.2f, // bottom left, red
    0.7f,  -0.6f, 0.2f, 0.9f, 0.3f, // bottom right, green
    0.0f,  0.7f,  0.2f, 0.4f, 1.0f, // top, blue
};

GLuint program;
GLuint vertexArray;

// Copies the corners into a GL buffer and connects the shaders' `position` and `colour` inputs
// to it: five floats per vertex, the colour starting after the two position floats.
void uploadTriangle() {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    GLuint buffer;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);

    const GLsizei stride = 5 * sizeof(float);
    GLint position = glGetAttribLocation(program, "position");
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(position);
    GLint colour = glGetAttribLocation(program, "colour");
    glVertexAttribPointer(colour, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void *>(2 * sizeof(float)));
    glEnableVertexAttribArray(colour);
}

void display() {
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // wren shows the frame when display returns.
}

void keyboard(unsigned char key, int, int) {
    if (key == WREN_KEY_ESCAPE) glutExit(); // glutMainLoop returns after this key
}

} // namespace

int main(int argc, char **argv) {
    glutInit(&argc, argv); // also makes the program's folder the working directory
    glutInitWindowSize(400, 400);
    if (!glutCreateWindow("hello triangle")) return 1; // wren has said why
    glutDisplayFunc(display);
    glutKeyboardFunc(keyboard);

    program = loadShaders("hello.vert", "hello.frag");
    if (!program) return 1; // tackle has said which file or which line
    uploadTriangle();

    glutMainLoop();
    return 0;
}
