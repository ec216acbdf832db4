/*
 * Fills the lists with parked copies, finds a free one by kind, and keeps the lists in step with
 * the copies. A copy goes through List and Unlist when it returns or leaves; GetObjectFromPool
 * itself takes nothing out.
 */
#include "foundation/pool/object_pool.h"

#include <algorithm>

void ObjectPool::CreateStartingObjects() {
  objectLists.resize(poolableObjects.size());
  for (std::size_t i = 0; i < poolableObjects.size(); ++i) {
    int& count = TemplateAt(i).numberInPoolAtStart;
    count = std::min(count, maxObjectsPerType);
    for (int made = 0; made < count; ++made) AddObjectToPool(*poolableObjects[i]);
  }
}

PoolableObject& ObjectPool::AddObjectToPool(const ObjectTemplate& poolableObject) {
  auto& copy = poolableObject.Instantiate<PoolableObject>(&object());
  // The pool must be known first, because ReturnToPool lists the copy in it.
  copy.RegisterPool();
  copy.ReturnToPool();
  return copy;
}

PoolableObject* ObjectPool::GetObjectFromPool(PoolableObject::PoolableObjectType objectType) const {
  if (objectLists.empty()) return nullptr;

  std::size_t list = 0;
  for (std::size_t i = 0; i < objectLists.size(); ++i) {
    if (TemplateAt(i).objectType == objectType) list = i;
  }
  for (PoolableObject* copy : objectLists[list].objList) {
    if (copy && copy->inPool) return copy;
  }
  return nullptr;
}

PoolableObject& ObjectPool::TemplateAt(std::size_t index) const {
  return *Ref(poolableObjects.at(index)->prototype().Get<PoolableObject>());
}

void ObjectPool::List(PoolableObject& copy) {
  // Unlisting first keeps a copy that is returned twice from being listed twice.
  Unlist(copy);
  // Lists and templates are matched by index, so their numbers must agree, even before
  // CreateStartingObjects has run.
  objectLists.resize(poolableObjects.size());
  for (std::size_t i = 0; i < objectLists.size(); ++i) {
    if (TemplateAt(i).objectType == copy.objectType) objectLists[i].objList.emplace_back(copy);
  }
}

void ObjectPool::Unlist(const PoolableObject& copy) {
  for (PoolableObjectList& list : objectLists) std::erase(list.objList, &copy);
}
