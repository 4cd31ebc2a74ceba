// mainloop.h: the main loop, which runs from the end of start-up until `ctrl_break` is raised.
#pragma once

extern int oldtargetnum;   // the check box hilited before the last click on one

// Takes events off the queue until ctrl_break: while none waits, the game's idle work.
void process_queue();
