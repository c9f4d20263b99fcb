// Planted: game code including the store library. Must not compile with the game include path.
#include <sqlite3.h>
