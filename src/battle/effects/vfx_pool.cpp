#include "battle/effects/vfx_pool.h"

void VFXPoolObject::ReturnToPool(float delay) {
  if (delay > 0) {
    SetReturnDelay(delay);
  } else if (pool) {
    pool->ReturnToPool(this);
  }
}

// The frame calls that count the time down are switched on here, and off by the first frame without a timer.
void VFXPoolObject::SetReturnDelay(float seconds) {
  returnDelay_ = seconds;
  if (seconds > 0) SetEnabled(true);
}

void VFXPoolObject::OnFrame() {
  if (returnDelay_ <= 0) return SetEnabled(false);
  returnDelay_ -= Time::Delta();
  if (returnDelay_ <= 0) ReturnToPool();
}

void VFXPoolObject::OnDestroy() {
  if (pool) pool->OnVFXPoolObjectWasDestroyed(*this);
}

VFXPool& VFXPool::instance() { return WorldState<VFXPool>(); }

VFXPoolObject& VFXPool::GetObject(const Asset<ObjectTemplate>& prefab) {
  if (!pool) Initialize();
  if (!poolObjects.contains(prefab)) InitPool(prefab);
  if (IsPoolEmpty(prefab)) GrowPool(prefab);
  return GetFromPool(prefab);
}

void VFXPool::ReturnToPool(VFXPoolObject* obj) {
  // Only an instance that is out comes back, so a timer and a particle stop cannot both list it as free.
  if (!obj || !pool || !obj->outPlace_.listed()) return;
  activeObjects.Remove(obj->outPlace_);

  const auto list = poolObjects.find(obj->prefab);
  if (list == poolObjects.end()) return;
  list->second.push_back(obj);
  obj->object().SetParent(pool);
}

void VFXPool::ReturnToPool(SceneObject* obj) {
  if (!obj) return;
  if (auto* pooled = obj->Get<VFXPoolObject>()) {
    ReturnToPool(pooled);
  } else {
    Log::Warning("{} is not a pool object and can't be returned to pool", obj->name);
  }
}

void VFXPool::ClearPool() {
  std::vector<Ref<VFXPoolObject>> out;
  activeObjects.ForEach([&](VFXPoolObject& obj) { out.emplace_back(obj); });
  for (VFXPoolObject* obj : out | std::views::reverse) ReturnToPool(obj);
  // Without the holder none of them came back, and they are forgotten all the same.
  for (VFXPoolObject* obj : out) {
    if (obj) activeObjects.Remove(obj->outPlace_);
  }
  poolObjects.clear();
  if (!pool) return;
  for (SceneObject* child : pool->children()) child->Destroy();
}

void VFXPool::OnVFXPoolObjectWasDestroyed(VFXPoolObject& obj) { activeObjects.Remove(obj.outPlace_); }

bool VFXPool::IsPoolEmpty(const Asset<ObjectTemplate>& prefab) const {
  const auto list = poolObjects.find(prefab);
  return list == poolObjects.end() || list->second.empty();
}

// Runs again when the holder has gone with its scene, and the free instances with it.
void VFXPool::Initialize() {
  poolObjects.clear();
  pool = SceneObject::Create("VFXPool");
  pool->SetActive(false);
}

void VFXPool::InitPool(const Asset<ObjectTemplate>& prefab) {
  for (int i = 0; i < initialPoolSize; ++i) poolObjects[prefab].push_back(CreateEntry(prefab));
}

void VFXPool::GrowPool(const Asset<ObjectTemplate>& prefab) {
  for (int i = 0; i < poolGrowSize; ++i) poolObjects[prefab].push_back(CreateEntry(prefab));
}

VFXPoolObject& VFXPool::GetFromPool(const Asset<ObjectTemplate>& prefab) {
  auto& list = poolObjects[prefab];
  VFXPoolObject* obj = list.front();
  list.pop_front();
  // An instance may have been returned while the object that it hung on was already being destroyed.
  if (!obj) obj = &CreateEntry(prefab);

  activeObjects.Add(*obj, obj->outPlace_);
  obj->object().SetParent(nullptr);
  return *obj;
}

VFXPoolObject& VFXPool::CreateEntry(const Asset<ObjectTemplate>& prefab) {
  auto& entry = prefab->Instantiate(pool).GetOrAdd<VFXPoolObject>();
  entry.pool = this;
  entry.prefab = prefab;
  return entry;
}

void ShowEffect(const Asset<ObjectTemplate>& prefab, Vec3 position, float scale, float seconds) {
  if (!prefab) return;
  VFXPoolObject& effect = VFXPool::instance().GetObject(prefab);
  effect.object().SetPosition(position);
  effect.object().SetLocalScale(scale);
  effect.ReturnToPool(seconds);
}
