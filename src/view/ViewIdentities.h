#pragma once

// Creates the constants of the screen framework's own identity classes (swipes, scale
// modes), which nothing below the screens uses. Called by the shell and the screen tests
// after registerIdentities(); safe to call again.
void registerViewIdentities();
