// Speed of the colour reader: one 640 x 480 camera frame read through the
// guide (the work done on every preview frame), a 4000 x 3000 photo, the
// check of which face a frame shows (with four faces taken), and a whole
// cube from six face readings (at once, and the longest search).
#include <benchmark/benchmark.h>

#include "google_benchmark_main.h"

#include <array>

#include "face_photo.h"
#include "scan/cube_reader.h"
#include "scan/face_check.h"
#include "scan/face_reader.h"

namespace {

const photogen::Shoot& BenchShoot() {
  static const photogen::Shoot shoot = photogen::MakeShoot(7, photogen::Condition::kWarm, 0);
  return shoot;
}

void ReadFrame(benchmark::State& state, int width, int height) {
  const photogen::Image photo = photogen::RenderFace(BenchShoot(), 0, width, height);
  const scan::FrameView frame{photo.rgba.data(), width, height, width * 4};
  const scan::CellRects cells = scan::GuideCells(width, height);
  for (auto _ : state) {
    scan::FaceReading reading = scan::ReadFace(frame, cells);
    benchmark::DoNotOptimize(reading);
  }
}

void BM_ReadFace640x480(benchmark::State& state) {
  ReadFrame(state, 640, 480);
}
CUBE_BENCHMARK(BM_ReadFace640x480);

void BM_ReadFacePhoto4000x3000(benchmark::State& state) {
  ReadFrame(state, 4000, 3000);
}
CUBE_BENCHMARK(BM_ReadFacePhoto4000x3000);

std::array<scan::FaceReading, 6> Faces(const photogen::Shoot& shoot);

// The check of the face in a frame, the first four faces taken: what a
// camera frame with a face in the guide costs besides reading it.
void BM_CheckFace(benchmark::State& state) {
  const std::array<scan::FaceReading, 6> faces = Faces(BenchShoot());
  const scan::TakenFaces taken(faces, {true, true, true, true, false, false});
  for (auto _ : state) {
    scan::FaceCheck check = scan::CheckFace(faces[4], YELLOW, taken);
    benchmark::DoNotOptimize(check);
  }
}
BENCHMARK(BM_CheckFace);

// Taking a face: what the faces taken so far say of the light.
void BM_TakenFaces(benchmark::State& state) {
  const std::array<scan::FaceReading, 6> faces = Faces(BenchShoot());
  for (auto _ : state) {
    scan::TakenFaces taken(faces, {true, true, true, true, false, false});
    benchmark::DoNotOptimize(taken);
  }
}
BENCHMARK(BM_TakenFaces);

std::array<scan::FaceReading, 6> Faces(const photogen::Shoot& shoot) {
  std::array<scan::FaceReading, 6> faces;
  for (int f = 0; f < 6; ++f) {
    const photogen::Image photo = photogen::RenderFace(shoot, f, 640, 480);
    faces[f] = scan::ReadFace({photo.rgba.data(), 640, 480, 640 * 4}, scan::GuideCells(640, 480));
  }
  return faces;
}

void ReadCube(benchmark::State& state, const std::array<scan::FaceReading, 6>& faces) {
  for (auto _ : state) {
    scan::CubeReading reading = scan::ReadCube(faces);
    benchmark::DoNotOptimize(reading);
  }
}

// A cube read at once.
void BM_ReadCube(benchmark::State& state) {
  ReadCube(state, Faces(BenchShoot()));
}
CUBE_BENCHMARK(BM_ReadCube);

// The longest path: glare leaves the cube impossible as read and the
// constraint search runs through its whole budget before refusing it.
void BM_ReadCubeRefusedAfterSearch(benchmark::State& state) {
  ReadCube(state, Faces(photogen::MakeShoot(8, photogen::Condition::kGlare, 1)));
}
CUBE_BENCHMARK(BM_ReadCubeRefusedAfterSearch)->Unit(benchmark::kMillisecond);

}  // namespace

CUBE_BENCHMARK_MAIN();
