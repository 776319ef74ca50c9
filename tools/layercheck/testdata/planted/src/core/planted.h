/*
 * A core header that includes one of ui, planted as an upward include.
 */
#include "ui/window.h"

int Planted();
