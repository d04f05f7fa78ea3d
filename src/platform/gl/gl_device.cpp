/*
 * Turns draw lists into GL calls. GlDevice::Execute may show black while art is decoded; otherwise
 * it puts one expected texture on the GPU and hands the list to the Executor. That uploads the
 * vertices once, clears the surface, then binds each pass's target and draws its batches,
 * compiling shader passes and making textures at first use. After a textured batch it checks
 * whether the art was enlarged, and the result tells the caller whether finer levels are still to
 * come. The Executor's constructor leaves GL state bound that the later frames rely on.
 */
#include "platform/gl/gl_device.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <list>
#include <span>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/letterbox.h"
#include "engine/graphics/material.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/gl_textures.h"

namespace {

constexpr GLuint kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerQuad = std::size(kQuadIndices);

const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Rounds the corners, not the size, so that areas sharing an edge neither overlap nor gap: 0 to
// 10.4 and 10.4 to 20 become 0 to 10 and 10 to 20. An inverted area gets size 0, as GL rejects
// negative sizes.
void Scissor(const Rect& pixels) {
  const glm::ivec2 corner = glm::round(pixels.min);
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.max)) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

// glClear heeds the scissor, which confines it to these pixels and stays set afterwards. The
// colour is multiplied by its alpha to match the blend function.
void Clear(const Rect& pixels, Color color) {
  Scissor(pixels);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

// How the view of a pass lies on its target.
struct Projection {
  // Goes through clip space to pixels: with a viewport from 0 to 100, center 0 and scale 0.1, an x
  // of 5 lands at 50 + 5 * 0.1 * 50 = 75. A negative scale.y swaps the corners, so min and max put
  // them back in order.
  Rect PixelsOf(const Rect& area) const {
    const Vec2 a = viewport.Center() + (area.min - center) * scale * viewport.Size() / 2.f;
    const Vec2 b = viewport.Center() + (area.max - center) * scale * viewport.Size() / 2.f;
    return {glm::min(a, b), glm::max(a, b)};
  }

  Rect viewport;
  Vec2 center;
  Vec2 scale;  // to clip space; y is negative for a texture, whose first row is its top
};

// Whether drawing the list would wait for a texture's pixels.
bool IsStillDecoding(const DrawList& list) {
  // Art that is already on the device does not count, even while finer levels of it are decoded,
  // since it can be drawn as it is.
  return std::ranges::any_of(list.batches(), [](const DrawList::Batch& batch) {
    const Texture* texture = batch.state.texture;
    return texture && !texture->onDevice && texture->kind() == Texture::Kind::Baked &&
           static_cast<const BakedTexture*>(texture)->IsBeingFetched();
  });
}

// Whether a quad shows its texture larger than `level` holds, so that the full chain would have had
// the GPU pick a finer level: by the larger of the steps in texels that a pixel makes along its two
// sides, as the GPU measures them along the screen's axes.
bool Enlarges(std::span<const Vertex> quads, Vec2 texels, Vec2 pixelsPerUnit, int level) {
  // The GPU picks the nearest level by the logarithm of the step, so `level` takes over above
  // 2^(level - 0.5). For level 1 that is about 1.41 texels a pixel: a quad at 1.2 wants level 0.
  const float finestStep = std::exp2(level - 0.5f);
  const auto step = [&](const Vertex& from, const Vertex& to) {
    const float pixels = glm::length((to.position - from.position) * pixelsPerUnit);
    return pixels > 0 ? glm::length((to.uv - from.uv) * texels) / pixels : 0.f;
  };
  for (size_t corner = 0; corner + 3 < quads.size(); corner += 4) {
    const float largest =
        std::max(step(quads[corner], quads[corner + 1]), step(quads[corner], quads[corner + 3]));
    // A step of 0 comes from a side without length or without change in uv; a quad with nothing
    // else tells nothing about detail.
    if (largest > 0 && largest <= finestStep) return true;
  }
  return false;
}

}  // namespace

class GlDevice::Executor {
 public:
  // The attribute pointers take the buffer that is bound when Describe runs, and the vertex array
  // records the index buffer, so both are bound first. They stay bound: Upload and Draw use them
  // without binding again.
  Executor() {
    glGenVertexArrays(1, &layout);
    glBindVertexArray(layout);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Describe(GlProgram::kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    Describe(GlProgram::kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe(GlProgram::kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // The source is added at full strength, so shaders must put out colours already multiplied by
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
  }

  ~Executor() {
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &layout);
  }

  // Returns false where some art is drawn from coarser levels than it needs, while the finer ones are
  // being decoded.
  bool Execute(const DrawList& list, Vec2 surfaceSize) {
    awaitsDetail = false;
    Upload(list.vertices());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear({{0, 0}, surfaceSize}, {0, 0, 0, 1});
    for (const DrawList::Pass& pass : list.passes()) {
      const Projection projection = Begin(pass, Letterbox(list.screenSize(), surfaceSize));
      for (const DrawList::Batch& batch : list.batches().subspan(pass.firstBatch, pass.batchCount)) {
        Draw(batch, projection, list.globals());
        // Comes after Draw, which binds the texture and so makes sure that it has a copy whose
        // levels can be asked for.
        if (const Texture* texture = batch.state.texture) {
          NoteEnlargement(*texture, list.vertices().subspan(batch.firstQuad * 4, batch.quadCount * 4),
                          projection);
        }
      }
    }
    // The last pass may have drawn into a texture, and ReadPixels reads from whichever framebuffer
    // is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return !awaitsDetail;
  }

  void Prepare(const Texture& texture) { textures.Prepare(texture); }
  // Art drawn larger than its levels on the GPU hold is decoded in all of them.
  void NoteEnlargement(const Texture& texture, std::span<const Vertex> quads, const Projection& projection) {
    const int level = textures.FinestLevelOf(texture);
    // Without the absolute value, the flipped y of a texture target would give a negative count of
    // pixels.
    const Vec2 pixelsPerUnit = glm::abs(projection.scale * projection.viewport.Size() / 2.f);
    if (level > 0 && Enlarges(quads, Vec2(texture.width(), texture.height()), pixelsPerUnit, level))
      textures.ShowInFullDetail(texture);
    awaitsDetail = awaitsDetail || textures.AwaitsDetail(texture);
  }
  GlTextures& Textures() { return textures; }

  void Blank(Vec2 surfaceSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear({{0, 0}, surfaceSize}, {0, 0, 0, 1});
  }

 private:
  static void Describe(GLuint attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), Offset(offset));
  }

  void Upload(std::span<const Vertex> vertices) {
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    if (vertices.size() <= indexedVertices) return;
    // The indices are the same for any list, so they are remade only when a list outgrows them,
    // with room to spare: 400 vertices at first make indices for 800, which is 200 quads or 1200
    // indices.
    indexedVertices = 2 * vertices.size();
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedVertices; first += 4) {
      for (GLuint corner : kQuadIndices) indices.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
  }

  Projection Begin(const DrawList::Pass& pass, const Rect& screenPixels) {
    // Clip space is 2 wide, so a view 10 units wide gets a scale of 0.2.
    Projection projection{screenPixels, pass.view.Center(), 2.f / pass.view.Size()};
    if (pass.target) {
      projection.viewport = {{0, 0}, Vec2(pass.target->width(), pass.target->height())};
      projection.scale.y *= -1;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, pass.target ? textures.FramebufferOf(*pass.target) : 0);
    const glm::ivec2 corner = projection.viewport.min, size = projection.viewport.Size();
    glViewport(corner.x, corner.y, size.x, size.y);
    if (pass.clear) Clear(projection.viewport, *pass.clear);
    return projection;
  }

  void Draw(const DrawList::Batch& batch, const Projection& projection, const ShaderValues* globals) {
    const auto& [texture, material, shaderPass, opaque] = batch.state;
    const GlProgram& program = ProgramOf(material ? material->shader() : Shader::Default(), shaderPass);
    const Rect& viewport = projection.viewport;
    glUseProgram(program.id);
    glUniform4f(program.view, projection.center.x, projection.center.y, projection.scale.x,
                projection.scale.y);
    // The sign of the height tells the shader whether the target is flipped.
    glUniform4f(program.viewport, viewport.min.x, viewport.min.y, viewport.Size().x,
                std::copysign(viewport.Size().y, projection.scale.y));
    if (texture) glUniform2f(program.texel, 1.f / texture->width(), 1.f / texture->height());
    SetParameters(program, material, globals);
    // SetParameters leaves a higher unit active when the program has samplers of its own; the
    // batch's texture belongs on unit 0.
    glActiveTexture(GL_TEXTURE0);
    textures.Bind(texture);

    Scissor(batch.clip ? projection.PixelsOf(*batch.clip) : viewport);
    opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    // Quads are counted through the whole list, as the index buffer is: quad 10 starts at byte 24
    // * 10 = 240.
    glDrawElements(GL_TRIANGLES, batch.quadCount * kIndicesPerQuad, GL_UNSIGNED_INT,
                   Offset(sizeof(kQuadIndices) * batch.firstQuad));
  }

  // A material's value goes before a global one, and a default entry fills what neither has. Each
  // parameter is written even then, because a program keeps its uniforms between draws and would
  // show the previous material's values.
  void SetParameters(const GlProgram& program, const Material* material, const ShaderValues* globals) {
    const ShaderValues::Entry unset;
    GLint unit = 0;
    for (const auto& [name, location, type] : program.parameters) {
      const ShaderValues::Entry* value = material ? material->Find(name) : nullptr;
      if (!value && globals) value = globals->Find(name);
      if (!value) value = &unset;
      if (type == GL_SAMPLER_2D) {
        // Counts up before use, so the first sampler gets unit 1.
        glActiveTexture(GL_TEXTURE0 + ++unit);
        textures.Bind(value->texture.Get());
        glUniform1i(location, unit);
      } else if (type == GL_FLOAT) {
        glUniform1f(location, value->numbers[0]);
      } else {
        glUniform4fv(location, 1, value->numbers.data());
      }
    }
  }

  // Shaders are told apart by address and GlProgram keeps a reference, so a shader must outlive
  // the device. The list never moves its elements, which keeps the returned references valid as
  // programs are added.
  const GlProgram& ProgramOf(const Shader& shader, int pass) {
    for (const GlProgram& program : programs) {
      if (&program.shader == &shader && program.pass == pass) return program;
    }
    return programs.emplace_back(shader, pass);
  }

  GlTextures textures;
  std::list<GlProgram> programs;
  GLuint layout = 0;
  GLuint vertexBuffer = 0;
  GLuint indexBuffer = 0;
  size_t indexedVertices = 0;
  bool awaitsDetail = false;
};

GlDevice::GlDevice(int surfaceWidth, int surfaceHeight, bool blankUntilReady)
    : width(surfaceWidth),
      height(surfaceHeight),
      executor(std::make_unique<Executor>()),
      blankUntilReady(blankUntilReady) {}

GlDevice::~GlDevice() = default;

void GlDevice::Resize(int surfaceWidth, int surfaceHeight) {
  width = surfaceWidth;
  height = surfaceHeight;
  FitArtToSurface();
}

void GlDevice::ShowArtDrawnFor(Vec2 picture) {
  artPicture = picture;
  FitArtToSurface();
}

// Only sets the level; copies on the GPU catch up when they are next bound.
void GlDevice::FitArtToSurface() {
  executor->Textures().SetFinestLevel(GlTextures::FinestLevelShown(Vec2(width, height), artPicture));
}

void GlDevice::Expect(BakedTexture& texture) {
  texture.Prefetch(executor->Textures().Levels());
  expected.emplace_back(&texture);
}

bool GlDevice::Execute(const DrawList& list) {
  // Once one list has its art ready the flag drops for good, so later art never blanks the
  // picture. A blanked frame leaves the expected textures queued.
  if (blankUntilReady) {
    if (IsStillDecoding(list)) {
      executor->Blank(Vec2(width, height));
      return false;
    }
    blankUntilReady = false;
  }
  PrepareExpected();
  return executor->Execute(list, Vec2(width, height));
}

void GlDevice::PrepareExpected() {
  if (expected.empty()) return;
  if (const BakedTexture* texture = expected.front().Get()) executor->Prepare(*texture);
  expected.pop_front();
}

// GL's first row is the bottom one, so rows swap around the middle: of 5 rows, 0 with 4 and 1 with
// 3, while row 2 stays. Alpha left by blending is overwritten to make the picture opaque.
ImageData GlDevice::ReadPixels() const {
  ImageData image(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&image.At(0, y), &image.At(0, y) + width, &image.At(0, height - 1 - y));
  }
  for (Rgba8& pixel : image.pixels) pixel.a = 255;
  return image;
}
