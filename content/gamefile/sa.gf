# Level 3, South America: hidden words, map places and the free-text questions F and G. The
# lines between "# generate" and "# end generate" are written by roam-facts from the fact tables
# (content/facts/README.md); the others are written by hand, each after its source note.

section 33 SAHiddenWords
# generate hidden south-america
# countries.tsv BRA name
Brazil,liazturpB
# countries.tsv CHL name
Chile,elihupsrC
# countries.tsv COL capital
Bogota,agnomrptB
# countries.tsv ECU capital
Quito,iorsptuyQ
# countries.tsv GUY name
Guyana,Gyuonihka
# countries.tsv PER name
Peru,Phieyrstu
# countries.tsv PER capital
Lima,Lgedcbami
# Britannica, Amazon River
Amazon,ailmnorzA
# Britannica, Andes (the mountains along the west of South America)
Andes,Akmloneds
# Britannica, Inca (the people of the empire of the Andes, capital Cusco)
Inca,Inedgacby
# Britannica, Aymara (an Indigenous people of the Andes of Bolivia and Peru)
Aymara,amsrputyA
# Britannica, Cusco (a city of Peru, once the Inca capital)
Cusco,mlcCsuion
# Britannica, Pampas (the grassy plains of Argentina and Uruguay)
Pampas,amrsptuyP
# Britannica, Iguaçu Falls (waterfalls on the border of Argentina and Brazil; English also writes Iguazu)
Iguazu,mlonagzuI
# Britannica, Recife (a city of north-eastern Brazil)
Recife,icefypstR
# iso-codes iso_3166-2.json BR-BA name (a state of Brazil)
Bahia,edgacihkB
# Britannica, Manaus (a city of Brazil on the Negro and Amazon rivers)
Manaus,Musegacbn
# Britannica, Cali (a city of Colombia)
Cali,utpsrliaC
# Britannica, Salta (a city of north-western Argentina)
Salta,tyedcbalS
# Britannica, Xingu River (a river of Brazil, flowing into the Amazon)
Xingu,Xucagedin
# Britannica, Gran Chaco (a lowland plain of Paraguay, Bolivia and Argentina)
Chaco,canolmhiC
# Britannica, Tupi (Indigenous peoples of the coast and the Amazon of Brazil)
Tupi,bciprsuyT
# Britannica, Oruro (a city of Bolivia)
Oruro,omysrputO
# end generate

section 53 SAMapPlaces
# generate map-cities south-america
# atlas places/south-america-area.tsv ARG capital point (336, 201)
Buenos Aires,336,201
# atlas places/south-america-area.tsv BRA capital point (379, 127)
Brasilia,379,127
# atlas places/south-america-area.tsv CHL capital point (295, 198)
Santiago,295,198
# atlas places/south-america-area.tsv COL capital point (273, 45)
Bogota,273,45
# atlas places/south-america-area.tsv ECU capital point (255, 66)
Quito,255,66
# atlas places/south-america-area.tsv GUY capital point (339, 36)
Georgetown,339,36
# atlas places/south-america-area.tsv PRY capital point (340, 163)
Asuncion,340,163
# atlas places/south-america-area.tsv PER capital point (264, 113)
Lima,264,113
# atlas places/south-america-area.tsv VEN capital point (303, 21)
Caracas,303,21
# places.tsv city Sao Paulo (-23.55, -46.63: Britannica, São Paulo (city)) projected as the atlas projects south-america, on BRA at (381, 159)
Sao Paulo,381,159
# places.tsv city Rio de Janeiro (-22.91, -43.17: Britannica, Rio de Janeiro (city)) projected as the atlas projects south-america, on BRA at (395, 157) (moved 1 px onto its country)
Rio de Janeiro,395,157
# places.tsv city Salvador (-12.97, -38.50: Britannica, Salvador (Brazil)) projected as the atlas projects south-america, on BRA at (414, 117) (moved 2 px onto its country)
Salvador,414,117
# places.tsv city Manaus (-3.12, -60.02: Britannica, Manaus) projected as the atlas projects south-america, on BRA at (331, 74)
Manaus,331,74
# places.tsv city Recife (-8.05, -34.88: Britannica, Recife) projected as the atlas projects south-america, on BRA at (431, 100) (moved 1 px onto its country)
Recife,431,100
# places.tsv city Porto Alegre (-30.03, -51.23: Britannica, Porto Alegre) projected as the atlas projects south-america, on BRA at (361, 183) (moved 1 px onto its country)
Porto Alegre,361,183
# places.tsv city Cordoba (-31.42, -64.18: Britannica, Córdoba (Argentina)) projected as the atlas projects south-america, on ARG at (317, 189)
Cordoba,317,189
# places.tsv city Cusco (-13.53, -71.97: Britannica, Cusco) projected as the atlas projects south-america, on PER at (284, 118)
Cusco,284,118
# places.tsv city Santa Cruz de la Sierra (-17.78, -63.18: Britannica, Santa Cruz (Bolivia), in full Santa Cruz de la Sierra (many towns of South America are called Santa Cruz)) projected as the atlas projects south-america, on BOL at (319, 133)
Santa Cruz de la Sierra,319,133
# places.tsv city Punta Arenas (-53.16, -70.91: Britannica, Punta Arenas) projected as the atlas projects south-america, on CHL at (303, 274) (moved 3 px onto its country)
Punta Arenas,303,274
# places.tsv city Maracaibo (10.65, -71.64: Britannica, Maracaibo) projected as the atlas projects south-america, on VEN at (282, 20) (moved 1 px onto its country)
Maracaibo,282,20
# places.tsv city Belem (-1.46, -48.49: Britannica, Belém) projected as the atlas projects south-america, on BRA at (380, 68) (moved 1 px onto its country)
Belem,380,68
# places.tsv city Fortaleza (-3.73, -38.52: Britannica, Fortaleza) projected as the atlas projects south-america, on BRA at (418, 82) (moved 1 px onto its country)
Fortaleza,418,82
# end generate

section 63 SACapitals
# generate capital south-america
# countries.tsv ARG capital "Buenos Aires" = countries-list AR.capital = country-json "Argentina"; wrong: capital of PER, capital of URY, capital of VEN
What is the capital of Argentina?;Buenos Aires;Lima;Montevideo;Caracas;1
# countries.tsv BRA capital "Brasilia" = countries-list BR.capital = country-json "Brazil"; wrong: capital of CHL, capital of VEN, capital of COL
What is the capital of Brazil?;Santiago;Brasilia;Caracas;Bogota;2
# countries.tsv CHL capital "Santiago" = countries-list CL.capital (Santiago is the capital; the congress sits in Valparaiso, which no capital question offers); country-json "Chile" has "Santiago de Chile" (local or older name; the two above agree); wrong: capital of BRA, capital of URY, capital of ECU
What is the capital of Chile?;Brasilia;Montevideo;Santiago;Quito;3
# countries.tsv COL capital "Bogota" = countries-list CO.capital = country-json "Colombia"; wrong: capital of PER, capital of ARG, capital of VEN
What is the capital of Colombia?;Lima;Buenos Aires;Caracas;Bogota;4
# countries.tsv ECU capital "Quito" = countries-list EC.capital = country-json "Ecuador"; wrong: capital of SUR, capital of GUY, capital of VEN
What is the capital of Ecuador?;Quito;Paramaribo;Georgetown;Caracas;1
# countries.tsv GUY capital "Georgetown" = countries-list GY.capital = country-json "Guyana"; wrong: capital of URY, capital of VEN, capital of PRY
What is the capital of Guyana?;Montevideo;Georgetown;Caracas;Asuncion;2
# countries.tsv PRY capital "Asuncion" = countries-list PY.capital = country-json "Paraguay"; wrong: capital of SUR, capital of COL, capital of ARG
What is the capital of Paraguay?;Paramaribo;Bogota;Asuncion;Buenos Aires;3
# countries.tsv PER capital "Lima" = countries-list PE.capital = country-json "Peru"; wrong: capital of PRY, capital of SUR, capital of GUY
What is the capital of Peru?;Asuncion;Paramaribo;Georgetown;Lima;4
# countries.tsv SUR capital "Paramaribo" = countries-list SR.capital = country-json "Suriname"; wrong: capital of BRA, capital of PRY, capital of GUY
What is the capital of Suriname?;Paramaribo;Brasilia;Asuncion;Georgetown;1
# countries.tsv URY capital "Montevideo" = countries-list UY.capital = country-json "Uruguay"; wrong: capital of BRA, capital of VEN, capital of PRY
What is the capital of Uruguay?;Brasilia;Montevideo;Caracas;Asuncion;2
# countries.tsv VEN capital "Caracas" = countries-list VE.capital = country-json "Venezuela"; wrong: capital of CHL, capital of ECU, capital of URY
What is the capital of Venezuela?;Santiago;Quito;Caracas;Montevideo;3
# end generate
# generate capital-of south-america
# countries.tsv ARG capital "Buenos Aires" = countries-list AR.capital = country-json "Argentina"; wrong: capital of URY, capital of GUY, capital of CHL
Buenos Aires is the capital of ...;Uruguay;Guyana;Chile;Argentina;4
# countries.tsv BRA capital "Brasilia" = countries-list BR.capital = country-json "Brazil"; wrong: capital of COL, capital of ARG, capital of GUY
Brasilia is the capital of ...;Brazil;Colombia;Argentina;Guyana;1
# countries.tsv CHL capital "Santiago" = countries-list CL.capital (Santiago is the capital; the congress sits in Valparaiso, which no capital question offers); country-json "Chile" has "Santiago de Chile" (local or older name; the two above agree); wrong: capital of BRA, capital of ECU, capital of GUY
Santiago is the capital of ...;Brazil;Chile;Ecuador;Guyana;2
# countries.tsv COL capital "Bogota" = countries-list CO.capital = country-json "Colombia"; wrong: capital of PER, capital of URY, capital of CHL
Bogota is the capital of ...;Peru;Uruguay;Colombia;Chile;3
# countries.tsv ECU capital "Quito" = countries-list EC.capital = country-json "Ecuador"; wrong: capital of SUR, capital of BRA, capital of GUY
Quito is the capital of ...;Suriname;Brazil;Guyana;Ecuador;4
# countries.tsv GUY capital "Georgetown" = countries-list GY.capital = country-json "Guyana"; wrong: capital of PRY, capital of ECU, capital of PER
Georgetown is the capital of ...;Guyana;Paraguay;Ecuador;Peru;1
# countries.tsv PRY capital "Asuncion" = countries-list PY.capital = country-json "Paraguay"; wrong: capital of VEN, capital of ECU, capital of BRA
Asuncion is the capital of ...;Venezuela;Paraguay;Ecuador;Brazil;2
# countries.tsv PER capital "Lima" = countries-list PE.capital = country-json "Peru"; wrong: capital of BRA, capital of GUY, capital of ARG
Lima is the capital of ...;Brazil;Guyana;Peru;Argentina;3
# countries.tsv SUR capital "Paramaribo" = countries-list SR.capital = country-json "Suriname"; wrong: capital of PER, capital of COL, capital of URY
Paramaribo is the capital of ...;Peru;Colombia;Uruguay;Suriname;4
# countries.tsv URY capital "Montevideo" = countries-list UY.capital = country-json "Uruguay"; wrong: capital of CHL, capital of PER, capital of SUR
Montevideo is the capital of ...;Uruguay;Chile;Peru;Suriname;1
# countries.tsv VEN capital "Caracas" = countries-list VE.capital = country-json "Venezuela"; wrong: capital of PRY, capital of URY, capital of SUR
Caracas is the capital of ...;Paraguay;Venezuela;Uruguay;Suriname;2
# end generate
# generate city-in south-america
# places.tsv Sao Paulo in BRA (Britannica, São Paulo (city); on BRA on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Sao Paulo?;Suriname;Colombia;Brazil;Paraguay;3
# places.tsv Rio de Janeiro in BRA (Britannica, Rio de Janeiro (city); on BRA on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Rio de Janeiro?;Suriname;Peru;Venezuela;Brazil;4
# places.tsv Salvador in BRA (Britannica, Salvador (Brazil); on BRA on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Salvador?;Brazil;Peru;Suriname;Chile;1
# places.tsv Manaus in BRA (Britannica, Manaus; on BRA on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Manaus?;Guyana;Brazil;Peru;Suriname;2
# places.tsv Recife in BRA (Britannica, Recife; on BRA on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Recife?;Colombia;Peru;Brazil;Guyana;3
# places.tsv Porto Alegre in BRA (Britannica, Porto Alegre; on BRA on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Porto Alegre?;Uruguay;Colombia;Bolivia;Brazil;4
# places.tsv Cordoba in ARG (Britannica, Córdoba (Argentina); on ARG on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Cordoba?;Argentina;Paraguay;Suriname;Brazil;1
# places.tsv Medellin in COL (Britannica, Medellín; on COL on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Medellin?;Bolivia;Colombia;Paraguay;Guyana;2
# places.tsv Guayaquil in ECU (Britannica, Guayaquil; on ECU on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Guayaquil?;Chile;Suriname;Ecuador;Colombia;3
# places.tsv Cusco in PER (Britannica, Cusco; on PER on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Cusco?;Guyana;Venezuela;Colombia;Peru;4
# places.tsv Santa Cruz de la Sierra in BOL (Britannica, Santa Cruz (Bolivia), in full Santa Cruz de la Sierra (many towns of South America are called Santa Cruz); on BOL on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Santa Cruz de la Sierra?;Bolivia;Colombia;Guyana;Argentina;1
# places.tsv Punta Arenas in CHL (Britannica, Punta Arenas; on CHL on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Punta Arenas?;Ecuador;Chile;Suriname;Paraguay;2
# places.tsv Maracaibo in VEN (Britannica, Maracaibo; on VEN on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Maracaibo?;Guyana;Uruguay;Venezuela;Argentina;3
# places.tsv Belem in BRA (Britannica, Belém; on BRA on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Belem?;Colombia;Paraguay;Peru;Brazil;4
# places.tsv Fortaleza in BRA (Britannica, Fortaleza; on BRA on the atlas map); wrong: a country of south-america, a country of south-america, a country of south-america
In which country is the city of Fortaleza?;Brazil;Paraguay;Suriname;Chile;1
# end generate

section 73 SANature
# Britannica, Amazon River: the river of South America that carries more water than any other river
Which river carries more water than any other river in the world?;Amazon River;Nile River;Mississippi River;Danube River;1
# Britannica, Andes: the mountain system along the whole western side of South America
Which mountains run along the west of South America?;Alps;Andes;Himalayas;Rocky Mountains;2
# Britannica, Lake Titicaca: a lake of the Andes on the border of Peru and Bolivia
On the border of which two countries is Lake Titicaca?;Chile and Argentina;Brazil and Uruguay;Peru and Bolivia;Colombia and Ecuador;3
# Britannica, Angel Falls: the highest uninterrupted waterfall of the world, in Venezuela (979 metres in all, 807 of them in one drop; "the highest waterfall" alone is open to argument, the Tugela Falls of South Africa are measured in several leaps)
In which country is Angel Falls, the world's highest unbroken waterfall?;Brazil;Argentina;Chile;Venezuela;4
# Britannica, Galapagos Islands: islands of Ecuador in the Pacific Ocean, known for their giant tortoises
To which country do the Galapagos Islands belong?;Ecuador;Peru;Colombia;Chile;1
# Britannica, Atacama Desert: a desert of northern Chile, one of the driest places on Earth
In which country is the Atacama Desert, one of the driest places on Earth?;Brazil;Chile;Uruguay;Paraguay;2
# UNESCO World Heritage List, Historic Sanctuary of Machu Picchu (Peru)
In which country is the Inca city of Machu Picchu?;Brazil;Argentina;Peru;Venezuela;3
# Britannica, Aconcagua: 6,961 metres, in Argentina, the highest mountain of the Americas; Huascarán 6,768, Chimborazo 6,263 and Cotopaxi 5,897 metres (Britannica) are lower
Which is the highest mountain of South America?;Chimborazo;Huascarán;Cotopaxi;Aconcagua;4
# Britannica, Iguaçu Falls: waterfalls of the Iguaçu River on the border of Argentina and Brazil
Which two countries share the Iguazu Falls?;Argentina and Brazil;Peru and Chile;Venezuela and Colombia;Ecuador and Peru;1
# Britannica, Tierra del Fuego: the islands at the southern tip of South America, shared by Argentina and Chile
What are the islands at the southern tip of South America called?;Galapagos Islands;Tierra del Fuego;Falkland Islands;Canary Islands;2
# generate currency south-america
# countries-list AR.currency ARS = currencies.min.json "Argentine Peso"; country-json "Argentina" currency_name "Argentine Peso"; wrong: PEN of PER, BOB of BOL, SRD of SUR
Which money is used in Argentina?;Peruvian Sol;Bolivian Boliviano;Argentine Peso;Surinamese Dollar;3
# countries-list BO.currency BOB = currencies.min.json "Bolivian Boliviano"; country-json "Bolivia" currency_name "Boliviano"; wrong: CLP of CHL, COP of COL, UYU of URY
Which money is used in Bolivia?;Chilean Peso;Colombian Peso;Uruguayan Peso;Bolivian Boliviano;4
# countries-list BR.currency BRL = currencies.min.json "Brazilian Real"; country-json "Brazil" currency_name "Brazilian Real"; wrong: USD of ECU, GYD of GUY, COP of COL
Which money is used in Brazil?;Brazilian Real;US Dollar;Guyanese Dollar;Colombian Peso;1
# countries-list CL.currency CLP = currencies.min.json "Chilean Peso"; country-json "Chile" currency_name "Chilean Peso"; wrong: BOB of BOL, COP of COL, GYD of GUY
Which money is used in Chile?;Bolivian Boliviano;Chilean Peso;Colombian Peso;Guyanese Dollar;2
# countries-list CO.currency COP = currencies.min.json "Colombian Peso"; country-json "Colombia" currency_name "Colombian Peso"; wrong: UYU of URY, GYD of GUY, PEN of PER
Which money is used in Colombia?;Uruguayan Peso;Guyanese Dollar;Colombian Peso;Peruvian Sol;3
# countries-list EC.currency USD = currencies.min.json "US Dollar"; country-json "Ecuador" currency_name "Ecuador Sucre"; US Dollar kept: Ecuador adopted the US dollar in 2000; country-json 2.3.0 gives the sucre, which the dollar replaced; wrong: BOB of BOL, GYD of GUY, PEN of PER
Which money is used in Ecuador?;Bolivian Boliviano;Guyanese Dollar;Peruvian Sol;US Dollar;4
# countries-list GY.currency GYD = currencies.min.json "Guyanese Dollar"; country-json "Guyana" currency_name "Guyana Dollar"; wrong: PEN of PER, BRL of BRA, BOB of BOL
Which money is used in Guyana?;Guyanese Dollar;Peruvian Sol;Brazilian Real;Bolivian Boliviano;1
# countries-list PY.currency PYG = currencies.min.json "Paraguayan Guarani"; country-json "Paraguay" currency_name "Paraguay Guarani"; wrong: GYD of GUY, BOB of BOL, BRL of BRA
Which money is used in Paraguay?;Guyanese Dollar;Paraguayan Guarani;Bolivian Boliviano;Brazilian Real;2
# countries-list PE.currency PEN = currencies.min.json "Peruvian Sol"; country-json "Peru" currency_name "Peruvian Nuevo Sol"; wrong: PYG of PRY, SRD of SUR, UYU of URY
Which money is used in Peru?;Paraguayan Guarani;Surinamese Dollar;Peruvian Sol;Uruguayan Peso;3
# countries-list SR.currency SRD = currencies.min.json "Surinamese Dollar"; country-json "Suriname" currency_name "Surinam Dollar"; wrong: COP of COL, PYG of PRY, GYD of GUY
Which money is used in Suriname?;Colombian Peso;Paraguayan Guarani;Guyanese Dollar;Surinamese Dollar;4
# countries-list UY.currency UYU = currencies.min.json "Uruguayan Peso"; country-json "Uruguay" currency_name "Uruguayan Peso"; wrong: GYD of GUY, CLP of CHL, USD of ECU
Which money is used in Uruguay?;Uruguayan Peso;Guyanese Dollar;Chilean Peso;US Dollar;1
# countries-list VE.currency VES = currencies.min.json "Venezuelan Bolívar"; country-json "Venezuela" currency_name "Venezuelan Bolivar"; wrong: PEN of PER, SRD of SUR, BOB of BOL
Which money is used in Venezuela?;Peruvian Sol;Venezuelan Bolívar;Surinamese Dollar;Bolivian Boliviano;2
# end generate
