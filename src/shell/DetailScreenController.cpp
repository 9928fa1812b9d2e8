/*
 * Passes the nib name to the orientation base and keeps the owner weakly, so a form does not keep
 * its opener alive.
 */
#include "shell/DetailScreenController.h"

#include "shell/BaseScreenController.h"

namespace QuarnLib {

DetailScreenController::DetailScreenController(const std::shared_ptr<BaseScreenController>& owner, std::string nibName)
    : OrientationScreenController(std::move(nibName)), owner_(owner) {}

}  // namespace QuarnLib
