/*
 * Registers the choice screen with a factory that copies the callback out of the pick request it
 * is given; a null request yields an empty callback, so users must test it before calling.
 */
#include "tools/colours/ColorScreenController.h"

#include "platform/Errors.h"
#include "platform/TypeRegistry.h"
#include "shell/forms/NamedColorPickRequest.h"

namespace QuarnLib {

void ColorScreenController::Register(Platform::TypeRegistry& registry) {
  registry.Register<ColorScreenController>(TypeName, MainGridScreenController::TypeName)
      .WithArgumentFactory([](const std::shared_ptr<Platform::Object>& argument) -> std::shared_ptr<Platform::Object> {
        auto request = Platform::CheckedCast<NamedColorPickRequest>(argument);
        return std::make_shared<ColorScreenController>(request ? request->Callback : PickCallback());
      });
}

}  // namespace QuarnLib
