#include "guidetest.h"
