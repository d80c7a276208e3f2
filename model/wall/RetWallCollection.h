#pragma once
// The stored walls of a project, kept for comparison; owns them.

#include "framework/model/ModelCollection.h"
#include "model/wall/RetWall.h"

using CRetWallCollection = CModelCollection<CRetWall>;
