// Keeps ready-made copies of a set of templates below itself and hands them out by kind. It never grows by
// itself.
#pragma once

#include <vector>

#include "engine/core/object_template.h"
#include "foundation/pool/poolable_object.h"

class ObjectPool final : public Component {
 public:
  struct PoolableObjectList {
    std::vector<Ref<PoolableObject>> objList;
  };

  int maxObjectsPerType = 0;
  // One template a kind, each with a PoolableObject on its root.
  std::vector<Asset<ObjectTemplate>> poolableObjects;
  // The free copies, one list a template.
  std::vector<PoolableObjectList> objectLists;

  void CreateStartingObjects();
  PoolableObject& AddObjectToPool(const ObjectTemplate& poolableObject);
  // A free copy, which stays free until the caller moves it to the world; null when there is none. A kind
  // without a template is served from the first list.
  PoolableObject* GetObjectFromPool(PoolableObject::PoolableObjectType objectType) const;

 private:
  friend class PoolableObject;

  PoolableObject& TemplateAt(std::size_t index) const;
  void List(PoolableObject& copy);
  void Unlist(const PoolableObject& copy);
};
