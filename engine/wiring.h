// wiring.h: start-up's first step: the lower layers' hooks filled in with the calls of the
// layers above them.
#pragma once

// Fills every hook (stack/hooks.h, the arena's emptied hook); calling it again does no harm.
void connect_layers();
