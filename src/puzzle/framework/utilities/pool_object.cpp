/*
 * Reports the canvas group to the reference visitor; the raw pool pointer is not visited.
 */
#include "puzzle/framework/utilities/pool_object.h"

#include "engine/core/reference_visitor.h"

namespace quillon {

void PoolObject::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(canvasGroup);
}

}  // namespace quillon
