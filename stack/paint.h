// paint.h: painting the whole working card into the display planes.
#pragma once

void showcard(int mode);
