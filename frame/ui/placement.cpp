#include "frame/ui/placement.h"

namespace ombra::frame {

int CenteredLeft(int screenWidth, int windowWidth) { return (screenWidth - windowWidth) / 2; }

}  // namespace ombra::frame
