// The lab's panel (tiller widgets bound to the lab record) and its mouse and keyboard callbacks:
// presses and drags go to the widgets first; a drag that starts elsewhere orbits the camera.
#pragma once

// Creates the widgets; call once, after startLab.
void createLabControls();
// The panel's texts that follow the lab's state (the stage's caption); call before tlDraw.
void updateLabPanel();
// The count legend's swatches beside its labels.
void drawLabLegend(int windowHeight);

void labMouse(int button, int state, int x, int y);
void labDrag(int x, int y);
void labKey(unsigned char key, int x, int y);
