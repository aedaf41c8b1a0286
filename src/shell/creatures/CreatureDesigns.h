// How the bat and the wizard are put together, and how they move.
#pragma once

#include "shell/creatures/Puppet.h"

namespace vantor {

PuppetDesign BatDesign();
PuppetDesign WizardDesign();

}  // namespace vantor
