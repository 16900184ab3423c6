// Compiled against one layer's library with LAYER_HEADER naming a header:
// it builds when the header is of that layer or one below, and fails when
// it is of a layer above.
#include LAYER_HEADER
