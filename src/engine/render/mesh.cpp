/*
 * Fits the bounds to the vertices, starting from the first so that the origin is not taken in
 * needlessly.
 */
#include "engine/render/mesh.h"

inline namespace Engine {

void Mesh::RecalculateBounds() {
  Vec3 min = vertices.empty() ? Vec3() : vertices.front().position;
  Vec3 max = min;
  for (const Vertex& vertex : vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  bounds = Bounds::FromMinMax(min, max);
}

}  // namespace Engine
