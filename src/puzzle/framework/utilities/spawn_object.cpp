/*
 * Hands the component's whole game object back to its pool.
 */
#include "puzzle/framework/utilities/spawn_object.h"

#include "puzzle/framework/utilities/object_pool.h"

namespace quillon {

void SpawnObject::Die() {
  ObjectPool::ReturnObjectToPool(gameObject());
}

}  // namespace quillon
