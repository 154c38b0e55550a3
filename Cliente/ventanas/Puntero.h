#pragma once

// The mouse pointer of the whole program: the hourglass while an action works.
void PunteroReloj();
void PunteroNormal();
