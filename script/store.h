// store.h: the script store: handler tables and the field text buffer.
#pragma once

int flddataalloc();
