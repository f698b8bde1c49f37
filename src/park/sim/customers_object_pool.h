#pragma once
// Recycles the park's visitor figures, their floating coins and their water splashes. The
// pool owns what it makes (as its children) and never destroys any of it: an object taken
// out comes back hidden and waits for its next use, and a shortage makes a new one, without
// an upper bound.
//
// Set in the scene:
//   - `customerTemplates`: the figure looks (each a Customer with its parts, see customer.h),
//     best kept inactive; one is picked at random for every new figure;
//   - `coinTemplate`: a floating coin, with a Billboard (the coin) and a Text3D (the amount)
//     among its children;
//   - `splashesTemplate`: a water splash, ParticleSystems among its children.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "park/sim/customer.h"

class CustomersObjectPool : public engine::Component {
 public:
  // How many of each kind are made at start.
  static constexpr int kInitialCount = 10;

  CustomersObjectPool() = default;
  CustomersObjectPool(const CustomersObjectPool&) = default;

  std::vector<engine::Ref<Customer>> customerTemplates;
  engine::Ref<engine::GameObject> coinTemplate;
  engine::Ref<engine::GameObject> splashesTemplate;

  // Taken from the front and given back at the end, so a figure waits longest before it is
  // shown again; a deque does both without moving the ones waiting.
  std::deque<engine::Ref<Customer>> customerPool;
  std::deque<engine::Ref<engine::GameObject>> coinPool;
  std::deque<engine::Ref<engine::GameObject>> splashesPool;
  int32_t _CurSpawnCount = 0;

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(customerTemplates, coinTemplate, splashesTemplate);
  }
  void Start() override;

  // Shown; counted as out of the pool until it comes back.
  Customer* GetCustomer();
  void ReturnToPool(Customer* customer);
  engine::GameObject* GetCoin();
  void ReturnCoinToPool(engine::GameObject* coin);
  engine::GameObject* GetSplash();
  void ReturnSplashToPool(engine::GameObject* splash);

 private:
  Customer* NewCustomer();
  engine::GameObject* NewCopy(const engine::Ref<engine::GameObject>& original);
  engine::GameObject* Take(std::deque<engine::Ref<engine::GameObject>>& idle,
                           const engine::Ref<engine::GameObject>& original);
};
