// textrsc.h: the text resources of a stack.
#pragma once

int texttaballoc();
