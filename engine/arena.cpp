// arena.cpp: the far-memory arena of handles and the text functions on handles.
