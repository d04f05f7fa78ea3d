/*
 * Checks that a DrawQueue gives the same draw list whether one thread draws it or a crew of
 * several. Fill creates thousands of sprites and probes from an arrangement and a fixed random
 * seed, and Draw flushes them through a fresh queue into a fresh list. The test does this once
 * with a lone thread, as the reference, and once with a crew, then compares batches, vertices and
 * logged lines. Drawables stay in the world between the two runs, so both see the same input.
 */
#include "engine/graphics/draw_queue.h"

#include "engine/core/random.h"
#include "engine/core/work_crew.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics_test.h"

namespace {

// Draws what the plain sprites do not: a clipped quad, a quad in whatever state the list has, one that
// fails after drawing, or a heavy drawable whose parts are a quad each, climbing.
class Probe final : public Drawable {
 public:
  enum class Mode { Clipped, Stateless, Failing, Parted };

  Probe() {
    // Without these two flags the probes would not offer themselves for drawing on the crew or in
    // parts.
    drawsOnAnyThread = true;
    comesInParts = true;
  }

  void Draw(DrawList& list) override {
    if (mode == Mode::Clipped) {
      // A clipped probe sets its own state, so what it draws does not depend on its neighbours. A
      // stateless one skips this and takes what the drawable before it left, which a thread that
      // starts in the middle cannot know.
      list.Use(nullptr);
      list.SetClip(Rect{{0, 0}, {1, 1}});
    }
    list.AddRect(Rect::Around(node().Position(), Vec2(0.5f)), {}, {}, Premultiply(kWhite));
    // The quad is already in the list when this throws, so it must be treated alike in both runs.
    // The position in the message tells the probes apart when the logs are compared.
    if (mode == Mode::Failing) throw std::runtime_error(fmt::format("probe {} failed", node().Position().x));
    if (mode == Mode::Parted) {
      // Part 0 is the quad drawn above, so this loop starts at 1. Draw must give the same quads in
      // the same order as drawing parts 0 to 4 one by one.
      for (int part = 1; part < PartCount(); ++part) DrawPart(list, part);
    }
  }

  int PartCount() const override { return mode == Mode::Parted ? 5 : 1; }
  // Far more than the single quad that a part adds, so that the queue takes the probe for a heavy
  // one.
  int PartWeight() const override { return 300; }
  void DrawPart(DrawList& list, int part) override {
    list.AddRect(Rect::Around(node().Position() + Vec2(0, static_cast<float>(part)), Vec2(0.5f)), {}, {},
                 Premultiply(kWhite));
  }

  Mode mode = Mode::Clipped;
};

struct Arrangement {
  const char* name;
  // What the `index`th drawable is: a sprite's name, or a probe's mode.
  std::string (*kind)(int index, RandomSource& random);
};

class DrawQueueTest : public GraphicsTest {
 protected:
  // Each thread's piece is long enough to be drawn apart.
  static constexpr int kCount = static_cast<int>(DrawQueue::kPiecesFrom) + 1000;

  void Fill(const Arrangement& arrangement) {
    RandomSource random(7);
    const std::vector<std::string> sprites = {"Atlas/A/white", "Atlas/A/flag", "Atlas/B/white",
                                              "Atlas/B/flag"};
    std::map<std::string, Ref<Sprite>> loaded;
    for (const std::string& name : sprites) {
      // These views serve to load the sprites. They are not added to the drawables, so the queue
      // never sees them.
      loaded[name] = Place("SpriteView: {sprite: " + name + "}").Get<SpriteView>()->sprite;
    }
    for (int index = 0; index < kCount; ++index) {
      Node& node = Node::Create("square");
      // The index as x gives every quad a place of its own, so two swapped quads show in the
      // vertices.
      node.SetPosition({static_cast<float>(index), random.Float(-5, 5)});
      Drawable* drawable = nullptr;
      const std::string kind = arrangement.kind(index, random);
      if (!loaded.contains(kind)) {
        Probe& probe = node.Add<Probe>();
        probe.mode = kind == "clipped"     ? Probe::Mode::Clipped
                     : kind == "stateless" ? Probe::Mode::Stateless
                     : kind == "parted"    ? Probe::Mode::Parted
                                           : Probe::Mode::Failing;
        // One failure for each of the two runs. A piece that is drawn again must not log its
        // failures a second time.
        expectedExceptions += probe.mode == Probe::Mode::Failing ? 2 : 0;  // drawn twice
        drawable = &probe;
      } else {
        SpriteView& view = node.Add<SpriteView>();
        view.sprite = loaded[kind];
        // The upper bound is exclusive, so one view in four is half-transparent on average.
        view.color = kWhite.WithAlpha(random.Int(0, 4) == 0 ? 0.5f : 1);
        drawable = &view;
      }
      // Actors are sorted by their y and Ground is not, so both ways of sorting occur in one list.
      drawable->sortingLayer = SortingLayer::Named(random.Int(0, 3) == 0 ? "Actors" : "Ground");
      drawable->sortingOrder = random.Int(0, 3);
      drawables.push_back(drawable);
    }
  }

  // What the queue of all the drawables makes with the crew, and the lines that it logged.
  std::pair<DrawList, std::vector<std::string>> Draw(WorkCrew& crew) {
    DrawList list;
    list.Reset({100, 100}, nullptr);
    list.BeginPass(nullptr, {{0, -5}, {float(kCount), 5}});
    // Lines from earlier runs stay in the log, so the result starts at this mark.
    const size_t logged = logLines.size();
    DrawQueue queue;
    for (Drawable* drawable : drawables) queue.Add(*drawable, TheSortingLayers());
    queue.Flush(list, crew);
    return {std::move(list), {logLines.begin() + static_cast<ptrdiff_t>(logged), logLines.end()}};
  }

  std::vector<Drawable*> drawables;
};

// Which seams join, which pieces must be drawn again and where failures fall depends on what meets there;
// the arrangements give each case many chances.
const Arrangement kArrangements[] = {
    {"sprites of one texture, some of them half-transparent",
     [](int, RandomSource&) -> std::string { return "Atlas/A/white"; }},
    {"stateless probes after a few sprites",
     [](int index, RandomSource&) -> std::string { return index % 100 ? "stateless" : "Atlas/B/flag"; }},
    {"sprites of two textures and probes",
     [](int, RandomSource& random) -> std::string {
       const char* kKinds[] = {"Atlas/A/white", "Atlas/A/flag", "Atlas/B/white", "Atlas/B/flag",
                               "clipped",       "stateless",    "failing"};
       // Indices 0 to 6, which covers the seven kinds.
       return kKinds[random.Int(0, 7)];
     }},
    {"sprites and a few drawables in heavy parts",
     [](int index, RandomSource&) -> std::string { return index % 700 == 3 ? "parted" : "Atlas/A/flag"; }},
};

TEST_F(DrawQueueTest, PiecesDrawnOnOtherThreadsMakeTheSameList) {
  for (const Arrangement& arrangement : kArrangements) {
    SCOPED_TRACE(arrangement.name);
    // The raw pointers from the last arrangement dangle after this, so the vector is cleared
    // before it is filled again.
    for (Drawable* drawable : drawables) drawable->node().DestroyNow();
    drawables.clear();
    Fill(arrangement);
    // No workers means that the calling thread draws everything in order; the other crew has four
    // threads.
    WorkCrew alone(0), crew(3);
    const auto [expected, expectedLog] = Draw(alone);
    const auto [list, log] = Draw(crew);

    ASSERT_EQ(list.passes().size(), 1u);
    EXPECT_EQ(list.passes()[0].batchCount, expected.passes()[0].batchCount);
    // Where two pieces meet in the same state, their batches must have been joined, or there would
    // be more of them than in the reference.
    ASSERT_EQ(list.batches().size(), expected.batches().size());
    for (size_t i = 0; i < list.batches().size(); ++i) {
      const DrawList::Batch &batch = list.batches()[i], &wanted = expected.batches()[i];
      EXPECT_TRUE(batch.state == wanted.state && batch.clip == wanted.clip &&
                  batch.firstQuad == wanted.firstQuad && batch.quadCount == wanted.quadCount)
          << "batch " << i;
    }
    ASSERT_EQ(list.vertices().size(), expected.vertices().size());
    // Compared byte for byte, since threads must not change even the last bit.
    EXPECT_EQ(std::memcmp(list.vertices().data(), expected.vertices().data(), list.vertices().size_bytes()),
              0);
    EXPECT_EQ(log, expectedLog);
  }
}

}  // namespace
