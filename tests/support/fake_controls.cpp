#include "support/fake_controls.h"
