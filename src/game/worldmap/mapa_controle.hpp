#pragma once

#include "engine/instance.hpp"
#include "game/worldmap/dialogos_mapa.hpp"

namespace game {

// The one controller of a world map: it gives continues and shows them, offers erasing the
// saved progress behind a dialog, leads back to character selection, shows the phone's
// full-screen advertisement and draws the map's overlay.
class Mapa_Controle : public Dialogos_Mapa {
  public:
    static constexpr double kProfundidade = -1e6;  // over the map, under the fade

    double tamanho = 0.5;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_pointer(const engine::PointerEvent& e) override;
    void on_alarm(int timer) override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    void ler_botoes(int slot);
    void depois_de_apagar() override;
    void cuidar_paineis_das_fases();
    void desenhar_continues(engine::Canvas& canvas);
    void desenhar_apagar(engine::Canvas& canvas);
    void desenhar_cabecalhos(engine::Canvas& canvas);
};

// Whether a map's dialogs are open now; false on a screen without a map controller.
bool dialogo_do_mapa_aberto(engine::World& world);
bool continues_do_mapa_visiveis(engine::World& world);

// A world's name as the map shows it.
const std::string& rotulo_do_mundo(engine::World& world, int mundo);

}  // namespace game
