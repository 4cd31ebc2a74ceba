// hooks.cpp: the stack store's hooks, empty until start-up fills them in.
#include "stack/hooks.h"

StackHooks stack_hooks = {};
