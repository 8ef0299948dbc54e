/*
 * Adds up frame times until its object's lifetime is spent.
 */
#include "app/destroy.h"

void Destroy::Start() {
  time = 0.0f;
  engine::DontDestroyOnLoad(gameObject());
}

void Destroy::Update() {
  time += engine::Time().deltaTime;
  if (time >= kLifetime) engine::Destroy(gameObject());
}
