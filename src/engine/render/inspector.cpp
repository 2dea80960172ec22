/*
 * Shows the running scene in Dear ImGui windows and lets a developer switch and edit it. Events
 * are fed in first, then one draw a frame builds the tree, the selected object's details and the
 * profile. A click in the tree sets the selection the details window reads; a click on a field
 * there starts the single edit in progress, whose key and text are kept across frames. On Enter
 * the text is parsed as YAML and handed to the field's own reader, while a small load context
 * collects what went wrong.
 */
#include "engine/render/inspector.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <fmt/format.h>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/engine.h"
#include "engine/core/field_codec.h"
#include "engine/core/registry.h"
#include "engine/core/transform.h"
#include "engine/render/window.h"

namespace hf {

namespace {

// Reads one typed-in value; object references cannot be resolved here and say so.
class EditContext final : public LoadContext {
 public:
  std::string error_text;
  void error(const YAML::Node&, const std::string& message) override {
    if (error_text.empty()) error_text = message;
  }
  void defer_reference(const YAML::Node&, std::string, AssignReference) override {
    // The assign callback is dropped uncalled, so nothing is assigned through it.
    error_text = "references cannot be changed here";
  }
  std::shared_ptr<void> load_asset(std::type_index type, const std::string& path, const YAML::Node&) override {
    std::string e;
    auto asset = Assets::instance().load(type, path, e);
    if (!asset) error_text = e;
    return asset;
  }
};

}  // namespace

Inspector::Inspector(Window& window) {
  IMGUI_CHECKVERSION();
  // The context comes first: the IO settings, the style and both backends all live in it.
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // nothing written next to the game
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window.sdl_window(), window.gl_context());
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

Inspector::~Inspector() {
  // The backends keep their state in the context, so the context goes last.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool Inspector::handle_event(const SDL_Event& e) {
  if (!visible_) return false;
  ImGui_ImplSDL2_ProcessEvent(&e);
  const ImGuiIO& io = ImGui::GetIO();
  bool mouse = e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
               e.type == SDL_MOUSEWHEEL;
  bool keys = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
  // F1 always reaches the game's handling, so the inspector can be closed again.
  if (keys && e.key.keysym.sym == SDLK_F1) return false;
  // The capture flags date from ImGui's last new frame; events that are neither mouse nor keyboard
  // go on to the game.
  return (mouse && io.WantCaptureMouse) || (keys && io.WantCaptureKeyboard);
}

void Inspector::draw() {
  if (!visible_) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();

  ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({320, 500}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Scene")) {
    if (Engine::exists() && Engine::current().has_scene()) {
      Scene& scene = Engine::current().scene();
      ImGui::Text("%s  (%.2f s)", scene.name().c_str(), Engine::current().time().now);
      for (auto& root : scene.roots()) draw_tree(*root);
    }
  }
  // End is due even when Begin returned false for a collapsed window.
  ImGui::End();

  // Read after the tree is drawn, so a click there shows its object in the same frame.
  if (GameObject* o = selected_.get()) {
    ImGui::SetNextWindowPos({340, 10}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({420, 500}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Object")) draw_details(*o);
    ImGui::End();
  }
  draw_profile();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Inspector::draw_tree(GameObject& o) {
  // The address keeps objects of the same name apart, since ImGui tells widgets apart by label
  // within the ID stack.
  ImGui::PushID(&o);
  bool active = o.active_self();
  if (ImGui::Checkbox("##active", &active)) o.set_active(active);
  ImGui::SameLine();
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (o.children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected_.get() == &o) flags |= ImGuiTreeNodeFlags_Selected;
  // Greyed by the state in the hierarchy, not by the object's own tick. The same test guards the
  // pop below, and nothing between the two changes it, so the colour stack stays balanced.
  if (!o.active_in_hierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.55f, 1));
  bool open = ImGui::TreeNodeEx(o.name().c_str(), flags);
  if (!o.active_in_hierarchy()) ImGui::PopStyleColor();
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = Ref<GameObject>(&o);
  if (open) {
    // Children are copied first: a toggle may run handlers that change the tree.
    std::vector<Ref<GameObject>> children;
    for (auto& c : o.children()) children.emplace_back(c.get());
    for (auto& c : children)
      if (c) draw_tree(*c);
    ImGui::TreePop();
  }
  ImGui::PopID();
}

void Inspector::draw_details(GameObject& o) {
  bool active = o.active_self();
  if (ImGui::Checkbox(o.name().c_str(), &active)) o.set_active(active);
  ImGui::Text("tag %s   layer %d (%s)", o.tag().c_str(), o.layer(), layer_name(o.layer()).c_str());
  Transform& t = o.transform();
  // The rotation is the world one, the scale the local one.
  Vec3 p = t.position(), e = t.euler_angles_world(), s = t.local_scale();
  ImGui::Text("position %.2f %.2f %.2f", p.x, p.y, p.z);
  ImGui::Text("rotation %.1f %.1f %.1f", e.x, e.y, e.z);
  ImGui::Text("scale    %.2f %.2f %.2f", s.x, s.y, s.z);
  for (auto& c : o.components()) {
    const TypeInfo* info = c->type_info();
    if (!info) continue;
    // Two components of one type carry the same labels; the address separates them.
    ImGui::PushID(c.get());
    bool enabled = c->enabled();
    if (ImGui::Checkbox("##enabled", &enabled)) c->set_enabled(enabled);
    ImGui::SameLine();
    if (ImGui::CollapsingHeader(c->type_name().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
      for (const FieldInfo& f : info->fields) {
        // Address plus field name, such as 0x5000.range, matches one field of one component, so a
        // single text buffer serves them all.
        std::string key = fmt::format("{}.{}", static_cast<const void*>(c.get()), f.name);
        if (edit_key_ == key) {
          ImGui::SetKeyboardFocusHere();
          // True only on Enter; until then the typing stays in the buffer and the field keeps its
          // value.
          if (ImGui::InputText(f.name.c_str(), &edit_text_, ImGuiInputTextFlags_EnterReturnsTrue)) {
            EditContext ctx;
            try {
              // Text that does not parse throws, and so can a failed conversion; neither may
              // escape and leave the ImGui frame half built.
              f.read(*c, YAML::Load(edit_text_), ctx);
            } catch (const YAML::Exception& ex) {
              ctx.error_text = ex.what();
            }
            // An edit without errors clears the old message. The box closes either way.
            edit_error_ = ctx.error_text;
            edit_key_.clear();
          }
          if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))) edit_key_.clear();
        } else {
          std::string shown = f.show(*c);
          ImGui::TextWrapped("%s: %s", f.name.c_str(), shown.c_str());
          if (ImGui::IsItemClicked()) {
            edit_key_ = key;
            edit_text_ = shown;
          }
        }
      }
    }
    ImGui::PopID();
  }
  if (!edit_error_.empty()) ImGui::TextColored(ImVec4(1, 0.4f, 0.4f, 1), "%s", edit_error_.c_str());
}

void Inspector::draw_profile() {
  if (!Engine::exists()) return;
  Engine& engine = Engine::current();
  constexpr long kRefreshFrames = 15;
  constexpr std::size_t kFramesShown = 300;
  // The first draw finds -1 and fetches at once; after that the figures hold for 15 frames, a
  // quarter of a second at 60 frames a second.
  if (profile_frame_ < 0 || engine.time().frame - profile_frame_ >= kRefreshFrames) {
    profile_ = engine.profile().summary(kFramesShown);
    profile_frame_ = engine.time().frame;
  }
  ImGui::SetNextWindowPos({770, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({440, 500}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Frame")) {
    ImGui::Text("last %zu frames", profile_.frames);
    // EndTable may only follow a BeginTable that returned true, so callers end the table inside
    // their if. The name column and four figures make up the 5.
    auto table = [](const char* id, const char* first) {
      if (!ImGui::BeginTable(id, 5, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) return false;
      for (const char* h : {first, "mean", "median", "p99", "max"}) ImGui::TableSetupColumn(h);
      ImGui::TableHeadersRow();
      return true;
    };
    auto row = [](std::string_view name, const SampleSummary& s, const char* format) {
      ImGui::TableNextRow();
      ImGui::TableNextColumn();
      // A string view need not end in a zero, so both ends are given.
      ImGui::TextUnformatted(name.data(), name.data() + name.size());
      for (double v : {s.mean, s.median, s.p99, s.max}) {
        ImGui::TableNextColumn();
        ImGui::Text(format, v);
      }
    };
    if (table("phases", "phase (ms)")) {
      for (std::size_t p = 0; p < kReportedPhases; ++p)
        row(phase_name(static_cast<FramePhase>(p)), profile_.phases[p], "%.3f");
      ImGui::EndTable();
    }
    if (table("counters", "per frame")) {
      for (auto& [name, s] : profile_.counters) row(name, s, "%.1f");
      ImGui::EndTable();
    }
  }
  ImGui::End();
}

}  // namespace hf
