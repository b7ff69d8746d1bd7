// Wren: a small GLUT-style windowing layer. One window with one OpenGL 3.2 core-profile context,
// callbacks for display, reshape, keyboard and mouse, an event loop, a repeating redraw timer,
// state queries, full screen and pointer control.
//
// Including this header also makes the core-profile OpenGL prototypes available.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>

// Display-mode bits, accepted by glutInitDisplayMode (the pixel format is fixed anyway).
#define GLUT_RGBA 0
#define GLUT_DOUBLE 2
#define GLUT_DEPTH 16
#define GLUT_STENCIL 32

// Mouse callback arguments.
#define GLUT_LEFT_BUTTON 0
#define GLUT_MIDDLE_BUTTON 1
#define GLUT_RIGHT_BUTTON 2
#define GLUT_DOWN 0
#define GLUT_UP 1

// glutGet queries.
#define GLUT_WINDOW_WIDTH 102
#define GLUT_WINDOW_HEIGHT 103
#define GLUT_ELAPSED_TIME 700
#define WREN_LOOP_STOPPED 801 // 1 once the event loop has been told to stop
#define WREN_MOUSE_X 802      // last pointer position seen with no button held, window coordinates
#define WREN_MOUSE_Y 803

// Codes delivered to the keyboard callbacks for keys without a character.
#define WREN_KEY_F1 1
#define WREN_KEY_F2 2
#define WREN_KEY_F3 3
#define WREN_KEY_F4 4
#define WREN_KEY_F5 5
#define WREN_KEY_F6 6
#define WREN_KEY_F7 7
#define WREN_KEY_TAB 9
#define WREN_KEY_RETURN 13
#define WREN_KEY_PAGE_UP 22
#define WREN_KEY_PAGE_DOWN 23
#define WREN_KEY_HOME 24
#define WREN_KEY_END 25
#define WREN_KEY_DELETE 26
#define WREN_KEY_ESCAPE 27
#define WREN_KEY_LEFT 28
#define WREN_KEY_UP 29
#define WREN_KEY_RIGHT 30
#define WREN_KEY_DOWN 31
#define WREN_KEY_BACKSPACE 127

// glutKeyIsDown arguments that ask for the modifier keys' current state.
#define WREN_KEY_SHIFT 19
#define WREN_KEY_CONTROL 20
#define WREN_KEY_OPTION 21 // Alt

#ifdef __cplusplus
extern "C" {
#endif

void glutInit(int *argcp, char **argv);
// Each side is brought into what the window system and the GL can show (at least 1; X: at most
// 32767 and the GL's largest viewport); glutGet tells the size the window got.
void glutInitWindowSize(int width, int height);
void glutInitWindowPosition(int x, int y);
void glutInitDisplayMode(unsigned int mode);
void glutInitContextVersion(int major, int minor);
// The new window's number (1 for the first), its context current; 0 when no window could be
// made (no display, no GLX, no suitable visual, no 3.2 core context: said on stderr).
int glutCreateWindow(const char *title);

// The layer makes the context current, calls the display callback and then presents (swaps)
// the frame itself: a display callback need not call glutSwapBuffers.
void glutDisplayFunc(void (*func)(void));
// Called once when glutMainLoop starts and after every resize. On a resize the layer first sets
// the viewport to the whole window and prints "Resize to <width> <height>\n" (printf's %f) on
// standard output.
void glutReshapeFunc(void (*func)(int width, int height));
void glutKeyboardFunc(void (*func)(unsigned char key, int x, int y));
void glutKeyboardUpFunc(void (*func)(unsigned char key, int x, int y));
void glutMouseFunc(void (*func)(int button, int state, int x, int y));
void glutMotionFunc(void (*func)(int x, int y));
void glutPassiveMotionFunc(void (*func)(int x, int y));

// Returns when the loop is told to stop, and at once when no window is open (none could be
// made, or all were closed), as nothing could then ever call the program.
void glutMainLoop(void);
void glutCheckEvents(void);
void glutPostRedisplay(void);
void glutSwapBuffers(void); // does nothing: the frame is presented after the display callback
void glutRepeatingTimer(int millis);
int glutGet(int query);
// UTF-8: ill-formed bytes are shown as U+FFFD, and a title is cut at 64 KiB.
void glutSetWindowTitle(const char *title);
void glutExit(void);

char glutKeyIsDown(unsigned char c);
char glutMouseIsDown(unsigned char c);

void glutWarpPointer(int x, int y); // no effect where the window system cannot move the pointer
void glutShowCursor(void);
void glutHideCursor(void);
void glutFullScreen(void);
void glutExitFullScreen(void);
void glutToggleFullScreen(void);

// Start-up services, both called by glutInit.
void CreateMenu(void); // the application menu's keys: Control-Q ends the loop, Control-H hides
void home(void);       // makes the directory holding the program the working directory

#ifdef __cplusplus
}
#endif
