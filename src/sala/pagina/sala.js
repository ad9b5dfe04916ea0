// The room live: applies the service's events (/eventos) to the page.
// Numbers in the module's formats whatever the browser's locale ("1.500,25",
// weights with three decimals), times "HH:mm"; texts in Portuguese, Spanish
// or English (?idioma=pt|es|en, else the browser's language).
// Tiles age by themselves: a terminal whose last row is older than 15 s is
// shown grey (silencioso) even when no event arrives.
"use strict";

const SILENCIO_MAXIMO = 15;

const TEXTOS = {
  pt: {
    titulo: "Sala de desossa ao vivo", terminais: "Terminais", semTerminais: "Nenhum terminal publicou hoje.",
    ordens: "Ordens de produção", ordem: "Ordem", linha: "Linha", produto: "Produto",
    programado: "Programado", realizado: "Realizado", pesagens: "Pesagens", recusas: "Recusas",
    rendimento: "Rendimento", quem: "Quem está nela", ritmo: "Confirmações a cada 10 minutos, por linha",
    histograma: "Peso das peças de hoje", paradas: "Paradas de hoje por motivo (minutos)",
    pecas: "peças", esperado: "esperado", semEsperado: "sem rendimento esperado", nenhuma: "nenhuma",
    online: "no ar", silencioso: "sem sinal há", forma: "Forma", pesagem: "Pesagem", aberta: "aberta",
    fechada: "fechada", ultimaHora: "última hora", hoje: "hoje", ultimaPesagem: "Última pesagem",
    ha: "há", semPesagem: "nenhuma ainda", balanca: "Balança", impressora: "Impressora", banco: "Banco",
    conectado: "conectado", reconectando: "reconectando", ausenteDesde: "ausente desde", naoVerificado: "—",
    parada: "Parada", semMotivo: "sem motivo", desde: "desde", semOrdem: "sem ordem",
    B: "Balança", M: "Manual", L: "Leitor", A: "Leitor e Balança", outros: "outros motivos",
    minimo: "mínimo", maximo: "máximo", abaixo: "abaixo do mínimo", dentro: "entre mínimo e máximo",
    acima: "acima do máximo", conexaoOk: "ao vivo", conexaoCaiu: "reconectando…", bancoFora: "banco de dados fora do ar",
    confirmacoes: "Confirmações", minutos: "minutos",
  },
  es: {
    titulo: "Sala de deshuese en vivo", terminais: "Terminales", semTerminais: "Ningún terminal publicó hoy.",
    ordens: "Órdenes de producción", ordem: "Orden", linha: "Línea", produto: "Producto",
    programado: "Programado", realizado: "Realizado", pesagens: "Pesajes", recusas: "Rechazos",
    rendimento: "Rendimiento", quem: "Quién está en ella", ritmo: "Confirmaciones cada 10 minutos, por línea",
    histograma: "Peso de las piezas de hoy", paradas: "Paradas de hoy por motivo (minutos)",
    pecas: "piezas", esperado: "esperado", semEsperado: "sin rendimiento esperado", nenhuma: "ninguna",
    online: "en línea", silencioso: "sin señal hace", forma: "Forma", pesagem: "Pesaje", aberta: "abierto",
    fechada: "cerrado", ultimaHora: "última hora", hoje: "hoy", ultimaPesagem: "Último pesaje",
    ha: "hace", semPesagem: "ninguno aún", balanca: "Balanza", impressora: "Impresora", banco: "Base de datos",
    conectado: "conectado", reconectando: "reconectando", ausenteDesde: "ausente desde", naoVerificado: "—",
    parada: "Parada", semMotivo: "sin motivo", desde: "desde", semOrdem: "sin orden",
    B: "Balanza", M: "Manual", L: "Lector", A: "Lector y Balanza", outros: "otros motivos",
    minimo: "mínimo", maximo: "máximo", abaixo: "debajo del mínimo", dentro: "entre mínimo y máximo",
    acima: "encima del máximo", conexaoOk: "en vivo", conexaoCaiu: "reconectando…", bancoFora: "base de datos fuera de servicio",
    confirmacoes: "Confirmaciones", minutos: "minutos",
  },
  en: {
    titulo: "Deboning room live", terminais: "Terminals", semTerminais: "No terminal has published today.",
    ordens: "Production orders", ordem: "Order", linha: "Line", produto: "Product",
    programado: "Programmed", realizado: "Realized", pesagens: "Weighings", recusas: "Refusals",
    rendimento: "Yield", quem: "Who is on it", ritmo: "Confirmations per 10 minutes, per line",
    histograma: "Today's piece weights", paradas: "Today's stops by reason (minutes)",
    pecas: "pieces", esperado: "expected", semEsperado: "no expected yield", nenhuma: "none",
    online: "online", silencioso: "silent for", forma: "Entry form", pesagem: "Weighing", aberta: "open",
    fechada: "closed", ultimaHora: "last hour", hoje: "today", ultimaPesagem: "Last weighing",
    ha: "", semPesagem: "none yet", balanca: "Scale", impressora: "Printer", banco: "Database",
    conectado: "connected", reconectando: "reconnecting", ausenteDesde: "away since", naoVerificado: "—",
    parada: "Stop", semMotivo: "no reason", desde: "since", semOrdem: "no order",
    B: "Scale", M: "Manual", L: "Reader", A: "Reader and Scale", outros: "other reasons",
    minimo: "minimum", maximo: "maximum", abaixo: "below minimum", dentro: "between minimum and maximum",
    acima: "above maximum", conexaoOk: "live", conexaoCaiu: "reconnecting…", bancoFora: "database down",
    confirmacoes: "Confirmations", minutos: "minutes",
  },
};

const idioma = (() => {
  const pedido = new URLSearchParams(location.search).get("idioma");
  if (pedido && TEXTOS[pedido]) {
    localStorage.setItem("sala.idioma", pedido);
    return pedido;
  }
  const guardado = localStorage.getItem("sala.idioma");
  if (guardado && TEXTOS[guardado]) return guardado;
  const navegador = (navigator.language || "pt").slice(0, 2);
  return TEXTOS[navegador] ? navegador : "pt";
})();
const T = TEXTOS[idioma];

// --- Formats of the module ---------------------------------------------------------

function numero(v, casas) {
  if (v === null || v === undefined || Number.isNaN(v)) return "—";
  const negativo = v < 0;
  const [inteira, fracao] = Math.abs(v).toFixed(casas).split(".");
  const milhares = inteira.replace(/\B(?=(\d{3})+(?!\d))/g, ".");
  return (negativo ? "-" : "") + milhares + (casas > 0 ? "," + fracao : "");
}
const inteiro = v => numero(v, 0);
const peso = v => numero(v, 3);
function duracao(segundos) {
  const s = Math.max(0, Math.floor(segundos));
  if (s < 60) return s + " s";
  const m = Math.floor(s / 60);
  if (m < 60) return m + " min " + String(s % 60).padStart(2, "0") + " s";
  return Math.floor(m / 60) + " h " + String(m % 60).padStart(2, "0") + " min";
}
function hora(d) {
  return String(d.getHours()).padStart(2, "0") + ":" + String(d.getMinutes()).padStart(2, "0") + ":" +
         String(d.getSeconds()).padStart(2, "0");
}

// --- State --------------------------------------------------------------------------

const estado = {
  terminais: new Map(), // nome -> {t, recebido}
  ordens: new Map(),    // id -> ordem
  ritmo: null, histogramas: [], paradas: [], banco: true,
};
window.sala = { estado, pesagensMostradas: [] };

function el(tag, atributos, ...filhos) {
  const e = document.createElement(tag);
  for (const [k, v] of Object.entries(atributos || {})) {
    if (k === "classe") e.className = v;
    else if (k.startsWith("data-")) e.setAttribute(k, v);
    else e[k] = v;
  }
  for (const f of filhos) if (f !== null && f !== undefined) e.append(f);
  return e;
}

function campo(nome, texto) {
  return el("span", { "data-campo": nome }, texto);
}

// --- Terminal tiles ----------------------------------------------------------------

function textoDispositivo(d) {
  switch (d.s) {
    case 1: return T.conectado;
    case 2: return T.reconectando;
    case 3: return T.ausenteDesde + " " + (d.desde || "");
    default: return T.naoVerificado;
  }
}

function desenharTerminal(nome) {
  const { t, recebido } = estado.terminais.get(nome);
  const passou = (Date.now() - recebido) / 1000;
  const silencio = t.silencio + passou;
  const online = silencio <= SILENCIO_MAXIMO;
  const tile = el("article", { classe: "tile" + (online ? "" : " silencioso") + (t.parada ? " parado" : ""),
                               "data-terminal": t.nome, "data-online": online ? "1" : "0" });
  tile.append(el("h3", null, t.nome, " ",
                 el("span", { classe: "sinal", "data-campo": "sinal" },
                    online ? T.online : T.silencioso + " " + duracao(silencio))));
  tile.append(el("p", { classe: "ordem" },
                 t.ordem ? campo("ordem", T.ordem + " " + String(t.ordem)) : campo("ordem", T.semOrdem),
                 t.produto ? el("br") : null, t.produto ? campo("produto", t.produto) : null));
  tile.append(el("p", null, T.forma + ": ", campo("forma", t.forma ? T[t.forma] : "—"), " · " + T.pesagem + ": ",
                 campo("aberta", t.aberta ? T.aberta : T.fechada)));
  tile.append(el("p", { classe: "contagem" }, T.confirmacoes + ": ", campo("hora", inteiro(t.hora)),
                 " " + T.ultimaHora + " · ", campo("dia", inteiro(t.dia)), " " + T.hoje));
  const desde = t.desdePesagem === null ? null : t.desdePesagem + passou;
  tile.append(el("p", null, T.ultimaPesagem + ": ",
                 campo("ultimaPesagem", desde === null ? T.semPesagem : (T.ha ? T.ha + " " : "") + duracao(desde))));
  const dispositivos = el("ul", { classe: "dispositivos" });
  for (const [chave, rotulo] of [["balanca", T.balanca], ["impressora", T.impressora], ["banco", T.banco]]) {
    const d = t[chave];
    dispositivos.append(el("li", { classe: "d" + d.s, "data-campo": chave, "data-situacao": String(d.s) },
                           rotulo + ": " + textoDispositivo(d)));
  }
  tile.append(dispositivos);
  if (t.parada) {
    tile.append(el("p", { classe: "parada", "data-campo": "parada" },
                   T.parada + ": " + (t.parada.motivo || T.semMotivo) + " · " + T.desde + " " + t.parada.inicio +
                   " · " + duracao(t.parada.segundos + passou)));
  }
  return tile;
}

function desenharTerminais() {
  const caixa = document.getElementById("terminais");
  const nomes = [...estado.terminais.keys()].sort();
  if (!nomes.length) {
    caixa.replaceChildren(el("p", { classe: "vazio" }, T.semTerminais));
    return;
  }
  caixa.replaceChildren(...nomes.map(desenharTerminal));
}

// --- Orders ------------------------------------------------------------------------

function desenharOrdens() {
  const corpo = document.querySelector("#ordens tbody");
  const ordens = [...estado.ordens.values()].sort((a, b) => (a.linha || "").localeCompare(b.linha || "") || a.id - b.id);
  corpo.replaceChildren(...ordens.map(o => {
    const emKg = o.unidade === "KG";
    const programado = emKg ? peso(o.programado) + " kg"
                            : inteiro(o.programado) + " " + T.pecas + (o.programadoKg !== null ? " · " + peso(o.programadoKg) + " kg" : "");
    const realizado = inteiro(o.pecas) + " " + T.pecas + " · " + peso(o.kg) + " kg";
    const recusas = o.recusas.length
      ? o.recusas.map(r => (r.motivo || T.outros) + ": " + inteiro(r.n)).join("; ") : T.nenhuma;
    const rendimento = o.rendimento === null ? "—"
      : numero(o.rendimento, 2) + " %" + (o.esperado === null ? "" : " (" + T.esperado + " " + numero(o.esperado, 2) + " %)");
    const quem = o.terminais.map(x => x.nome + " (" + x.usuario + ")").join(", ") || "—";
    return el("tr", { "data-ordem": String(o.id) },
              el("td", null, campo("id", String(o.id)), el("br"), el("small", null, o.tabela || "")),
              el("td", null, campo("linha", o.linha || "—")),
              el("td", null, campo("produto", o.produto || "—")),
              el("td", null, campo("programado", programado)),
              el("td", null, campo("realizado", realizado)),
              el("td", null, campo("pesagens", inteiro(o.pesagens))),
              el("td", null, campo("recusas", recusas)),
              el("td", { title: o.esperado === null ? T.semEsperado : "" }, campo("rendimento", rendimento)),
              el("td", null, campo("quem", quem)));
  }));
}

// --- Charts ------------------------------------------------------------------------

const CORES = ["#1f6fb2", "#d9822b", "#2f9e44", "#c92a2a", "#7048e8", "#0c8599", "#e8590c", "#5c940d"];
const graficos = {};

function grafico(id, tipo, dados, opcoes) {
  if (typeof Chart === "undefined") return;
  if (graficos[id]) {
    graficos[id].data = dados;
    Object.assign(graficos[id].options, opcoes);
    graficos[id].update("none");
    return;
  }
  graficos[id] = new Chart(document.getElementById(id), {
    type: tipo, data: dados,
    options: Object.assign({ responsive: true, maintainAspectRatio: false, animation: false }, opcoes),
  });
}

const eixoNumerico = { ticks: { callback: v => inteiro(v) } };

function desenharRitmo() {
  const r = estado.ritmo || { faixas: [], linhas: [] };
  grafico("grafRitmo", "line", {
    labels: r.faixas,
    datasets: r.linhas.map((l, i) => ({ label: l.nome || "—", data: l.valores, borderColor: CORES[i % CORES.length],
                                        backgroundColor: CORES[i % CORES.length], tension: 0.2 })),
  }, { scales: { y: Object.assign({ beginAtZero: true }, eixoNumerico) } });
}

function desenharHistograma() {
  const seletor = document.getElementById("produtoHist");
  const atual = seletor.value;
  seletor.replaceChildren(...estado.histogramas.map(h => el("option", { value: h.codigo }, h.codigo + " - " + h.descricao)));
  if (estado.histogramas.some(h => h.codigo === atual)) seletor.value = atual;
  const h = estado.histogramas.find(x => x.codigo === seletor.value) || estado.histogramas[0];
  const limites = document.getElementById("limitesHist");
  if (!h) {
    limites.textContent = "";
    grafico("grafHist", "bar", { labels: [], datasets: [] }, {});
    return;
  }
  limites.textContent = (h.minimo !== null ? T.minimo + " " + peso(h.minimo) + " kg" : "") +
                        (h.maximo !== null ? " · " + T.maximo + " " + peso(h.maximo) + " kg" : "");
  const rotulos = [], cores = [];
  for (let i = 0; i < h.classes.length; i++) {
    const de = h.de + i * h.largura, ate = de + h.largura;
    rotulos.push(numero(de, 3) + "–" + numero(ate, 3));
    const fora = (h.minimo !== null && ate <= h.minimo + 1e-9) || (h.maximo !== null && de >= h.maximo - 1e-9);
    cores.push(fora ? "#c92a2a" : "#2f9e44");
  }
  grafico("grafHist", "bar", {
    labels: rotulos,
    datasets: [{ label: T.pecas, data: h.classes, backgroundColor: cores, barPercentage: 1, categoryPercentage: 1 }],
  }, { plugins: { legend: { display: false } }, scales: { y: Object.assign({ beginAtZero: true }, eixoNumerico) } });
}

function desenharParadas() {
  grafico("grafParadas", "bar", {
    labels: estado.paradas.map(p => p.motivo || T.semMotivo),
    datasets: [{ label: T.minutos, data: estado.paradas.map(p => p.minutos), backgroundColor: "#d9822b" }],
  }, { indexAxis: "y", plugins: { legend: { display: false },
       tooltip: { callbacks: { label: c => numero(c.parsed.x, 1) + " min" } } },
       scales: { x: { beginAtZero: true, ticks: { callback: v => numero(v, 0) } } } });
}

// --- Events ------------------------------------------------------------------------

function aplicar(m) {
  const agora = Date.now();
  if (m.completo) {
    estado.terminais.clear();
    estado.ordens.clear();
  }
  for (const t of m.terminais || []) estado.terminais.set(t.nome, { t, recebido: agora });
  for (const n of m.terminaisSairam || []) estado.terminais.delete(n);
  // Heard from with nothing new: their silence starts again.
  for (const n of m.vivos || []) {
    const e = estado.terminais.get(n);
    if (e) { e.t.silencio = 0; e.recebido = agora; }
  }
  for (const o of m.ordens || []) estado.ordens.set(String(o.id), o);
  for (const id of m.ordensSairam || []) estado.ordens.delete(String(id));
  if ("banco" in m) estado.banco = m.banco;
  if (m.terminais || m.terminaisSairam || m.vivos || m.completo) desenharTerminais();
  if (m.ordens || m.ordensSairam || m.completo) desenharOrdens();
  if (m.ritmo) { estado.ritmo = m.ritmo; desenharRitmo(); }
  if (m.histogramas) { estado.histogramas = m.histogramas; desenharHistograma(); }
  if (m.paradas) { estado.paradas = m.paradas; desenharParadas(); }
  mostrarConexao(true);
  if (m.pesagens && m.pesagens.length) {
    // For whoever watches the page: these weighings are on it now.
    window.sala.pesagensMostradas.push(...m.pesagens);
    document.dispatchEvent(new CustomEvent("sala-pesagens", { detail: m.pesagens }));
  }
}

function mostrarConexao(viva) {
  const c = document.getElementById("conexao");
  c.textContent = !estado.banco ? T.bancoFora : viva ? T.conexaoOk : T.conexaoCaiu;
  c.className = "conexao" + (viva && estado.banco ? " viva" : " caida");
}

function iniciar() {
  document.documentElement.lang = idioma;
  document.title = T.titulo;
  document.querySelectorAll("[data-t]").forEach(e => { if (T[e.dataset.t]) e.textContent = T[e.dataset.t]; });
  document.getElementById("produtoHist").addEventListener("change", desenharHistograma);
  const fonte = new EventSource("/eventos");
  fonte.addEventListener("estado", e => aplicar(JSON.parse(e.data)));
  fonte.addEventListener("error", () => mostrarConexao(false));
  // The ages move every second.
  setInterval(() => {
    document.getElementById("relogio").textContent = hora(new Date());
    desenharTerminais();
  }, 1000);
  desenharRitmo();
  desenharParadas();
}

document.addEventListener("DOMContentLoaded", iniciar);
