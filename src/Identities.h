#pragma once

// Creates the constants of every identity class, in a fixed order, exactly once.
// Called first thing by every executable and by the test main; safe to call again.
void registerIdentities();
