// Allowed: a back end in the module's private folder.
#include <GLES3/gl3.h>
