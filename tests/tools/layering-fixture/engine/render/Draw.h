// A back end in a public header.
#include <GLES3/gl3.h>
