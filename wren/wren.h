/// \file
/// Wren: a small GLUT-style windowing layer. One window with one OpenGL 3.2 core-profile context,
/// callbacks for display, reshape, keyboard and mouse, an event loop, a repeating redraw timer,
/// state queries, full screen and pointer control.
///
/// Including this header also makes the core-profile OpenGL prototypes available.
///
/// Coordinates: mouse and motion callbacks get pixels from the top-left corner of the drawing area,
/// y downward; keyboard callbacks and the pointer queries get them from the bottom-left corner, y
/// upward. Threading: everything runs on the thread that calls glutMainLoop; callbacks are called
/// one at a time from inside glutMainLoop or glutCheckEvents, with the window's context current.
/// What the layer prints: "Resize to <width> <height>" on standard output after each size change,
/// and lines starting "wren: " on standard error when no window can be made, when a call is refused
/// (a second window, a nested loop) and when the connection to the window system is lost.
///
/// Hosts: on Linux the layer draws through Wayland when WAYLAND_DISPLAY is set and the Wayland host
/// was built, else through X11; WREN_HOST=x11 or WREN_HOST=wayland names the host to try first.
/// When that host cannot connect the other is tried, after one line on standard error saying why.
/// The browser build draws on the page's canvas with WebGL 2.
#pragma once

/// Asks GL/glcorearb.h for the OpenGL function prototypes (no loader needed with GLVND's libGL).
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>

/// Display-mode bits, accepted by glutInitDisplayMode (the pixel format is fixed anyway).
/// @{
#define GLUT_RGBA 0
#define GLUT_DOUBLE 2
#define GLUT_DEPTH 16
#define GLUT_STENCIL 32
/// @}

/// Mouse callback arguments: the button (left, middle, right) and its state (down, up).
/// @{
#define GLUT_LEFT_BUTTON 0
#define GLUT_MIDDLE_BUTTON 1
#define GLUT_RIGHT_BUTTON 2
#define GLUT_DOWN 0
#define GLUT_UP 1
/// @}

/// glutGet queries: the drawing area's width and height in pixels, the milliseconds since glutInit,
/// and wren's own queries below.
/// @{
#define GLUT_WINDOW_WIDTH 102
#define GLUT_WINDOW_HEIGHT 103
#define GLUT_ELAPSED_TIME 700
#define WREN_LOOP_STOPPED 801 ///< 1 once the event loop has been told to stop
#define WREN_MOUSE_X 802 ///< last pointer position seen with no button held, window coordinates
#define WREN_MOUSE_Y 803
/// @}

/// Codes delivered to the keyboard callbacks for keys without a character.
/// @{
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
/// @}

/// glutKeyIsDown arguments that ask for the modifier keys' current state.
/// @{
#define WREN_KEY_SHIFT 19
#define WREN_KEY_CONTROL 20
#define WREN_KEY_OPTION 21 ///< Alt
/// @}

#ifdef __cplusplus
extern "C" {
#endif

/// Starts the layer: connects to the window system (saying once on standard error why it cannot),
/// makes the folder that holds the program the working directory (home), records the time origin of
/// GLUT_ELAPSED_TIME and installs the application menu (CreateMenu). The arguments are not
/// examined. Callbacks and window settings may be given before it.
void glutInit(int *argcp, char **argv);
/// Each side is brought into what the window system and the GL can show (at least 1; X: at most
/// 32767 and the GL's largest viewport); glutGet tells the size the window got.
void glutInitWindowSize(int width, int height);
/// Position of the next window's drawing area: x from the screen's left edge, y below its top edge
/// (default 30, 60). A window manager may place the window elsewhere; on Wayland and in the
/// browser the compositor or the page places it, and the position has no effect.
void glutInitWindowPosition(int x, int y);
/// Accepted and ignored: the window always has double-buffered RGBA colour, depth, an 8-bit
/// stencil buffer and multisampling where the system offers them.
void glutInitDisplayMode(unsigned int mode);
/// Accepted and ignored: the context is always OpenGL 3.2 core profile.
void glutInitContextVersion(int major, int minor);
/// The new window's number (1), its context current; 0 when no window could be made (no display,
/// no GLX or EGL, no suitable visual, no 3.2 core context: said on stderr, as "wren: no window: "
/// and the reason). A program has one window: once one was made, every further call says so on
/// stderr and returns 0, the first window staying the one drawn and addressed.
/// The title is read as UTF-8 when it is valid UTF-8, else as Latin-1 (each byte one character).
int glutCreateWindow(const char *title);

/// @name Callbacks (registering replaces the previous one; null removes it)
/// @{

/// Called to draw the frame: when the window is shown, uncovered or resized and after
/// glutPostRedisplay, at most once per pass however many requests came. The layer shows the frame
/// when it returns.
void glutDisplayFunc(void (*func)(void));
/// Called with the drawing area's size in pixels once when glutMainLoop starts and after every
/// change of size; the viewport has already been set to the whole area. On a resize the layer
/// prints "Resize to <width> <height>\n" (printf's %f) on standard output first.
void glutReshapeFunc(void (*func)(int width, int height));
/// Called for every key press, auto-repeat included, with the key's Latin-1 character (Shift and
/// Control applied) or a WREN_KEY_ code, and the pointer's position from the bottom-left corner.
/// A key whose character has no Latin-1 form (a Cyrillic or Greek letter, the euro sign) gives no
/// callback, neither on press nor on release, and glutKeyIsDown never reports it held.
void glutKeyboardFunc(void (*func)(unsigned char key, int x, int y));
/// Called for every key release, as glutKeyboardFunc. When the window loses the keyboard focus
/// (another window or the window manager takes it, the page loses it), it is called at once for
/// every key still held, in code order, as their releases would not reach the window; a key still
/// held when the focus comes back reports its release again when let go.
void glutKeyboardUpFunc(void (*func)(unsigned char key, int x, int y));
/// Called for every press and release of the left, middle and right buttons: button
/// GLUT_LEFT_BUTTON, GLUT_MIDDLE_BUTTON or GLUT_RIGHT_BUTTON, state GLUT_DOWN or GLUT_UP, position
/// from the top-left corner. The scroll wheel is not reported. When the window loses the keyboard
/// focus every held button is reported released (GLUT_UP) at the last pointer position, and its
/// later release gives no second call.
void glutMouseFunc(void (*func)(int button, int state, int x, int y));
/// Called for pointer motion with the left button held, position from the top-left corner.
void glutMotionFunc(void (*func)(int x, int y));
/// Called for pointer motion with no button held, position from the top-left corner.
void glutPassiveMotionFunc(void (*func)(int x, int y));
/// @}

/// @name Loop, redisplay and queries
/// @{

/// Returns when the loop is told to stop, and at once when no window is open (none could be
/// made, or all were closed), as nothing could then ever call the program. It also returns when
/// the connection to the window system is lost (the X server or the Wayland compositor stopped or
/// dropped the program), after one line on stderr ("wren: lost the connection to the X server");
/// the window then counts as destroyed. In the browser it waits
/// for the page's frames inside the program's call stack, and returns all the same. Called from a
/// callback, inside the loop, it does nothing and returns (a loop nested per event would overflow
/// the stack), saying so once on stderr: "wren: glutMainLoop called from a callback, inside the
/// event loop: ignored".
void glutMainLoop(void);
/// Waits for the next event and handles it (with any redraw or timer tick due meanwhile), for
/// programs that run their own loop; returns at once when no window is open. Called from a
/// callback it does nothing, saying so once on stderr, as glutMainLoop.
void glutCheckEvents(void);
/// Asks for the display callback to be called on the next pass; only marks the window.
void glutPostRedisplay(void);
/// Does nothing: the layer shows the frame after the display callback returns.
void glutSwapBuffers(void);
/// Asks for a redraw every millis milliseconds from now on, replacing the previous timer; 0 or less
/// stops it. Ticks missed while the program was busy are skipped, not queued.
void glutRepeatingTimer(int millis);
/// The answer to query (GLUT_WINDOW_WIDTH, GLUT_WINDOW_HEIGHT, GLUT_ELAPSED_TIME,
/// WREN_LOOP_STOPPED, WREN_MOUSE_X, WREN_MOUSE_Y); 0 for any other query.
int glutGet(int query);
/// Sets the window's title (read as UTF-8: ill-formed bytes are shown as U+FFFD; cut at 64 KiB)
/// and keeps it, at most 254 bytes, to restore when full screen ends. A null title is the empty
/// title.
void glutSetWindowTitle(const char *title);
/// Tells the loop to stop: glutMainLoop returns after the event being handled.
void glutExit(void);
/// @}

/// @name Key and button state
/// @{

/// 1 while the key last reported with code c is held, else 0; WREN_KEY_SHIFT, WREN_KEY_CONTROL and
/// WREN_KEY_OPTION answer for those modifiers as they are now.
char glutKeyIsDown(unsigned char c);
/// 1 while mouse button c (GLUT_LEFT_BUTTON, GLUT_MIDDLE_BUTTON, GLUT_RIGHT_BUTTON) is held, else
/// 0.
char glutMouseIsDown(unsigned char c);
/// @}

/// @name Pointer and full screen
/// @{

/// Moves the pointer to (x, y) of the drawing area, from its top-left corner; no effect where the
/// window system does not allow it (Wayland, the browser).
void glutWarpPointer(int x, int y);
/// Shows the pointer over the window again.
void glutShowCursor(void);
/// Hides the pointer over the window; calls do not stack (one glutShowCursor undoes several).
void glutHideCursor(void);
/// Makes the window cover the screen without decorations; the size change reaches the reshape
/// callback. Does nothing when already in full screen. A browser grants it only right after a
/// click or key press (call it from a mouse or key callback), and otherwise leaves the canvas as
/// it is.
void glutFullScreen(void);
/// Gives the window back its frame and decorations and the title last given to
/// glutSetWindowTitle ("Wren window" if none). Does nothing when not in full screen.
void glutExitFullScreen(void);
/// glutExitFullScreen in full screen, glutFullScreen otherwise.
void glutToggleFullScreen(void);

// Start-up services, both called by glutInit.

/// The application menu's keys: Control-Q ends the loop; Control-H hides the window where the host
/// can minimise it (in the browser the key goes on to the program). A key counts as Q or H by the
/// letter the active layout types on it or, where that is no Latin letter (Russian, Greek, ...), by
/// its place on the US layout: Control with the key right of Tab quits under a Russian layout too.
void CreateMenu(void);
void home(void); ///< makes the directory holding the program the working directory

#ifdef __cplusplus
}
#endif
/// @}
