// Blend modes of drawing, with the platform's integer values.
#pragma once

namespace Platform {

enum class BlendMode {
  Normal = 0,          // source over destination
  Lighten = 5,         // the lighter of source and destination per channel
  SourceAtop = 20,     // source painted only where the destination is, keeping its alpha
  DestinationIn = 22,  // destination kept only where the source is, times the source alpha
};

}  // namespace Platform
